# make run: set up, build and start the game.  make test: set up, build and run every test.
BUILD ?= build
JOBS ?= $(shell nproc)
# CMake's build runs make again inside the build folder; its "Entering directory" lines say nothing useful.
MAKEFLAGS += --no-print-directory
SHELL := bash
# The build shows what it compiles and links (and every warning); the lines for targets that are already up to
# date are left out, so a build with nothing to do prints nothing. A failed build still fails.
QUIET_UP_TO_DATE = { grep --line-buffered -Ev '^\[ *[0-9]+%\] (Built target|Automatic MOC and UIC for target) ' || true; }

.PHONY: all deps configure build run test clean bench package

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@set -o pipefail; cmake --build $(BUILD) -j$(JOBS) | $(QUIET_UP_TO_DATE)

run: build
	@./$(BUILD)/skyvorn

test: build
	@cd $(BUILD) && ctest --output-on-failure

bench: deps
	@cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-release -j$(JOBS) --target skyvorn_bench
	@# Start-up is measured on real windows: under Xvfb when there is no display.
	@if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then \
	  xvfb-run -a -s '-screen 0 1280x1024x24' ./build-release/bench/skyvorn_bench; \
	else ./build-release/bench/skyvorn_bench; fi

package: deps
	@cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-release -j$(JOBS)
	@cd build-release && cpack -G DEB

clean:
	rm -rf $(BUILD)
