// Text look-ups: Localization::Get on a table of 400 keys (a full language's worth) against the
// bare baseline, a std::map look-up in the same table held in memory. Goal: a look-up within a
// few times the bare one, so no screen pays for reading the table again.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

#include "engine/context.h"
#include "engine/debug.h"
#include "engine/resources.h"
#include "platform/localization/localization.h"

namespace {

constexpr int kKeys = 400;

std::string Key(int i) {
    return "Comment_Key" + std::to_string(i);
}

std::string Text(int i) {
    return "A sentence of the usual length for a message box, number " + std::to_string(i) + ".";
}

// A content folder holding only the table, removed at the end.
struct TableFolder {
    std::filesystem::path root;
    TableFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quillory-text-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        root = pattern;
        std::filesystem::create_directories(root / "Localization");
        std::ofstream out(root / "Localization" / "en.json");
        out << "{";
        for (int i = 0; i < kKeys; ++i) {
            out << (i ? ",\n" : "\n") << '"' << Key(i) << "\": \"" << Text(i) << '"';
        }
        out << "\n}\n";
    }
    ~TableFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};

void BM_LocalizationGet(benchmark::State& state) {
    engine::Context context;
    engine::Debug::SetEcho(false);
    const TableFolder folder;
    engine::Resources::SetContentRoot(folder.root);
    const std::string key = Key(kKeys / 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Localization::Get(key));
    }
}
BENCHMARK(BM_LocalizationGet)->Unit(benchmark::kNanosecond)->Repetitions(5);

void BM_BareMapLookup(benchmark::State& state) {
    std::map<std::string, std::string, std::less<>> table;
    for (int i = 0; i < kKeys; ++i) {
        table.emplace(Key(i), Text(i));
    }
    const std::string key = Key(kKeys / 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::string(table.find(key)->second));
    }
}
BENCHMARK(BM_BareMapLookup)->Unit(benchmark::kNanosecond)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
