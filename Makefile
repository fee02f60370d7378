# Commands for users and CI: make run, make test, make bench, make fuzz.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
SHELL := /bin/bash

.PHONY: deps build run test bench install fuzz clean

deps:
	@scripts/deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	scripts/demo $(BUILD)

test: build
	@set -e; \
	eval "$$($(CURDIR)/scripts/pg-sandbox start $(CURDIR)/$(BUILD)/pg)"; \
	trap '$(CURDIR)/scripts/pg-sandbox stop $(CURDIR)/$(BUILD)/pg' EXIT; \
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# Benchmarks run on a server of their own that flushes every commit to disk.
bench: build
	@set -e; \
	eval "$$($(CURDIR)/scripts/pg-sandbox start $(CURDIR)/$(BUILD)/pg-bench --durable)"; \
	trap '$(CURDIR)/scripts/pg-sandbox stop $(CURDIR)/$(BUILD)/pg-bench' EXIT; \
	$(BUILD)/bin/ostrivo_bench
	$(BUILD)/bin/report_bench

# The program folder goes to PREFIX/lib/ostrivo, menu entries and icons to PREFIX/share.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# The fuzz targets with libFuzzer and the sanitizers (clang), in a build folder
# of their own, each run for FUZZ_SECONDS; `make test` runs them briefly.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
fuzz:
	@scripts/deps --fuzz
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DOSTRIVO_LIBFUZZER=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	scripts/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
