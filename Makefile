# Commands for users and CI: make run, make test, make bench, make fuzz.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
SHELL := /bin/bash

.PHONY: deps build programs run test bench install uninstall fuzz clean

deps:
	@scripts/deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Everything: the programs, the tests, the fuzz targets and the benchmarks.
build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Only the programs and the files they keep beside themselves: what `make run`
# starts and `make install` installs.
PROGRAMS = Ostrivo Rapor KZVConfig ostrivo-xls-reader program_files
programs: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS)

run: programs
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
	$(BUILD)/bin/ostrivo_bench; \
	$(BUILD)/bin/document_list_bench; \
	$(BUILD)/bin/report_bench
	$(BUILD)/bin/sheet_read_bench
	@# The start-up is timed to a window mapped on an X display: a private one without DISPLAY.
	@if [ -n "$$DISPLAY" ]; then $(BUILD)/bin/startup_bench; \
	else xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD)/bin/startup_bench; fi

# The program folder goes to PREFIX/lib/ostrivo, menu entries and icons to PREFIX/share.
# The manifest is kept under a name of its own: the install tests install the
# same build into temporary folders, and CMake's manifest names the last one.
install: programs
	cmake --install $(BUILD) --prefix $(PREFIX) --strip
	cp $(BUILD)/install_manifest.txt $(BUILD)/make-install-manifest.txt

# Removes what the last `make install` from this build put in place (its
# manifest lists every file; `make install PREFIX=…` then `make uninstall`). What the programs wrote into their folder
# (ayarlar.ini, the SQLite database, ReportLog.txt) stays, and so do the
# folders that hold it.
uninstall:
	@manifest=$(BUILD)/make-install-manifest.txt; \
	[ -f "$$manifest" ] || { echo "$$manifest not found: nothing installed from $(BUILD)" >&2; exit 1; }; \
	while IFS= read -r file || [ -n "$$file" ]; do \
	  [ -e "$$file" ] || [ -L "$$file" ] || continue; \
	  echo "Removing: $$file"; rm -f -- "$$file"; \
	done < "$$manifest"; \
	folder=$$(grep -m1 '/Rapor$$' "$$manifest" | xargs -r -d '\n' dirname); \
	[ -z "$$folder" ] || [ ! -d "$$folder" ] || find "$$folder" -depth -type d -empty -delete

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
