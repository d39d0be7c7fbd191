# make run: set up, build and start the game.  make test: set up, build and run every test.
BUILD ?= build
JOBS ?= $(shell nproc)
# CMake's build runs make again inside the build folder; its "Entering directory" lines say nothing useful.
MAKEFLAGS += --no-print-directory
SHELL := bash
# The build shows what it compiles and links (and every warning); the lines for targets that are already up to
# date are left out, so a build with nothing to do prints nothing. A failed build still fails.
QUIET_UP_TO_DATE = { grep --line-buffered -Ev '^\[ *[0-9]+%\] (Built target|Automatic MOC and UIC for target) ' || true; }
# Every folder a build of this project makes: the default one, the Release one of the package and benchmarks,
# the sanitizer, fuzzer and soak builds.
BUILD_DIRS = $(BUILD) build build-release build-asan build-fuzz build-bench-asan

.PHONY: all deps deps-test deps-package configure build game run test clean bench package

all: build

# Set-up by tier (scripts/install-deps): the game alone, the tests, the package.
deps:
	@bash scripts/install-deps run
deps-test:
	@bash scripts/install-deps test
deps-package:
	@bash scripts/install-deps package

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Everything: the game, the tests, the benchmarks and the picture tool.
build: configure
	@set -o pipefail; cmake --build $(BUILD) -j$(JOBS) | $(QUIET_UP_TO_DATE)

# The game alone.
game: configure
	@set -o pipefail; cmake --build $(BUILD) -j$(JOBS) --target skyvorn | $(QUIET_UP_TO_DATE)

run: game
	@./$(BUILD)/skyvorn

test: deps-test build
	@cd $(BUILD) && ctest --output-on-failure

bench: deps
	@cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-release -j$(JOBS) --target skyvorn_bench
	@# Start-up is measured on real windows: under Xvfb when there is no display.
	@if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then \
	  xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' ./build-release/bench/skyvorn_bench; \
	else ./build-release/bench/skyvorn_bench; fi

# The Debian package: only the game and its compressed pages are built; CPack's report is kept in cpack.log
# and shown only when it fails. CPack gives the .deb's own members (debian-binary, control and data archives)
# the modes they have on disk, so it runs under umask 022 whatever the caller's.
package: deps-package
	@cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
	@set -o pipefail; cmake --build build-release -j$(JOBS) --target skyvorn skyvorn_docs | $(QUIET_UP_TO_DATE)
	@cd build-release && rm -f skyvorn_*.deb && { (umask 022 && cpack -G DEB) >cpack.log 2>&1 || { cat cpack.log; exit 1; }; }
	@echo "Package: $$(ls build-release/skyvorn_*.deb)"

clean:
	rm -rf $(sort $(BUILD_DIRS))
