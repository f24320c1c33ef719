# make run        install what is missing, build, start the editor
# make test       install what is missing, build, run every test (offscreen)
# make test-asan  the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# make bench      benchmarks (release build)
# make fuzz       each fuzz target for FUZZ_SECONDS seconds (clang, libFuzzer), starting from
#                 the seed corpus that fuzz/make_seed_corpus.sh builds
# make install    build, then install under PREFIX (/usr/local; DESTDIR is honoured)
# make deb        build, then a Debian package in build/

FUZZ_SECONDS ?= 20
PREFIX ?= /usr/local
CMAKE_FLAGS := -G Ninja
TEST_ENV := QT_QPA_PLATFORM=offscreen
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
FUZZ_TARGETS := program_file_fuzz data_file_fuzz comment_block_fuzz command_hex_fuzz comment_colour_fuzz file_read_fuzz \
	exchange_text_fuzz source_text_fuzz

.PHONY: deps build run test test-asan bench fuzz install deb clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B build $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build

run: build
	./build/src/app/korvel

test: build
	cd build && $(TEST_ENV) ctest --output-on-failure -j2

test-asan: deps
	cmake -S . -B build-asan $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON
	cmake --build build-asan
	cd build-asan && $(TEST_ENV) $(SANITIZER_ENV) ctest --output-on-failure -j2

bench: deps
	cmake -S . -B build-bench $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DKORVEL_TESTS=OFF -DKORVEL_BENCH=ON
	cmake --build build-bench
	@# Every benchmark runs and prints its ratios; make fails when any is over its limit.
	cd build-bench && status=0; for b in bench/*_bench; do $(TEST_ENV) ./$$b || status=1; done; exit $$status

fuzz: deps
	CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DKORVEL_GUI=OFF -DKORVEL_TESTS=OFF -DKORVEL_LIBFUZZER=ON
	cmake --build build-fuzz
	bash fuzz/make_seed_corpus.sh build-fuzz/seed-corpus
	mkdir -p fuzz-corpus
	for t in $(FUZZ_TARGETS); do mkdir -p fuzz-corpus/$$t; \
		./build-fuzz/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			fuzz-corpus/$$t build-fuzz/seed-corpus/$$t || exit 1; done

install: build
	cmake --install build --prefix $(PREFIX)
	@# The desktop reads menu entries and file types from caches; a package's triggers do this.
	@if [ -z "$(DESTDIR)" ]; then \
		command -v update-mime-database >/dev/null && update-mime-database $(PREFIX)/share/mime || true; \
		command -v update-desktop-database >/dev/null && update-desktop-database $(PREFIX)/share/applications || true; \
	fi

deb: build
	cd build && cpack -G DEB

clean:
	rm -rf build build-asan build-bench build-fuzz
