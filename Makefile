# The everyday commands. Each first installs the Debian packages that it needs and the machine lacks.
#
#   make          builds build/release/bin/relatorio and the plug-ins
#   make demo     prints every report from the sample companies into out/
#   make test     builds and runs the tests
#   make check    formatting; clang-tidy; the tests under ASan and UBSan, with a PostgreSQL server; the Windows DLLs under Wine
#   make bench    time and peak memory on a million entries, and the books on SQLite and PostgreSQL; ONLY=text picks the cases
#   make fuzz     feeds the parsers random text, each for FUZZ_SECONDS; ONLY="csv filter" picks among them
#   make format   formats the sources

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 180
SOURCES = $(shell find $(wildcard host frame reports standin tests bench) -name '*.h' -o -name '*.cpp')

# $(call build,PRESET[,TARGETS]) and $(call run-tests,PRESET)
build = cmake --preset $1 --log-level=WARNING && cmake --build --preset $1 --parallel $(JOBS) $(if $2,--target $2)
run-tests = ctest --preset $1 --parallel $(JOBS)
# The tests that need a PostgreSQL server have "postgres" in their names.
server-tests = [Pp]ostgres

# Each step uses every core by itself.
.NOTPARALLEL:
.PHONY: all demo test check check-format check-tidy check-sanitize check-windows bench fuzz format clean

all:
	@scripts/install-packages.sh build
	$(call build,release,relatorio plugins)

demo: all
	@scripts/install-packages.sh demo
	@scripts/demo.sh build/release out

test:
	@scripts/install-packages.sh build test
	$(call build,release)
	$(call run-tests,release) --exclude-regex '$(server-tests)'
	@echo "The tests on PostgreSQL need a server and were left out; make check starts one and runs them."

check: check-format check-tidy check-sanitize check-windows

check-format:
	@scripts/install-packages.sh format
	@clang-format --dry-run --Werror $(SOURCES)

check-tidy:
	@scripts/install-packages.sh build tidy
	cmake --preset release --log-level=WARNING
	find frame reports standin -name '*.cpp' | xargs --max-procs=$(JOBS) --max-args=1 clang-tidy-16 -p build/release --quiet

check-sanitize:
	@scripts/install-packages.sh build test postgres
	$(call build,sanitize)
	tests/postgres/with-server.sh $(call run-tests,sanitize)

check-windows:
	@scripts/install-packages.sh windows
	$(call build,windows)
	$(call run-tests,windows)

bench: all
	@scripts/install-packages.sh build postgres
	$(call build,release,benchmark)
	@tests/postgres/with-server.sh build/release/bench/benchmark build/release/bench/files "$(ONLY)"

fuzz:
	@scripts/install-packages.sh build fuzz
	$(call build,fuzz,fuzzers)
	@tests/fuzz/run.sh build/fuzz $(FUZZ_SECONDS) $(JOBS) $(ONLY)

format:
	@scripts/install-packages.sh format
	@clang-format -i $(SOURCES)

clean:
	rm -rf build out
