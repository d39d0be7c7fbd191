# make run: set up, build and start the game.  make test: set up, build and run every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test clean bench package

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/skyvorn

test: build
	cd $(BUILD) && ctest --output-on-failure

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
	cd build-release && cpack -G DEB

clean:
	rm -rf $(BUILD)
