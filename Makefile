# make run  - installs what is missing, builds and starts the planner
# make test - installs what is missing, builds and runs every test
#             (normal build, AddressSanitizer+UBSan build, fuzzers)

BUILD      ?= build
BUILD_SAN  ?= build-san
BUILD_FUZZ ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

.PHONY: run test deps build build-san build-fuzz test-normal test-san test-fuzz bench clean

run: deps build
	./$(BUILD)/src/app/kurslotse

test: deps test-normal test-san test-fuzz
	@echo "Alle Tests bestanden."

deps:
	@sh scripts/abhaengigkeiten.sh

build:
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-san:
	cmake -S . -B $(BUILD_SAN) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DKL_SANITIZE=ON -DKL_BENCH=OFF
	cmake --build $(BUILD_SAN) -j $(JOBS)

build-fuzz:
	cmake -S . -B $(BUILD_FUZZ) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DKL_FUZZ=ON -DKL_UI=OFF -DKL_BENCH=OFF
	cmake --build $(BUILD_FUZZ) -j $(JOBS)

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-san: build-san
	cd $(BUILD_SAN) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

test-fuzz: build-fuzz
	sh scripts/fuzz.sh $(BUILD_FUZZ)

bench: build
	sh scripts/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ)
