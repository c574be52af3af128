// prankster-save: the save inspector.
//   prankster-save dump FILE    prints {"record": R, "value": V} for the save file FILE
//   prankster-save write FILE   reads that JSON on standard input and writes FILE
// Any failure is one line on standard error and exit status 2.

#include "game/data/SaveFile.h"
#include "game/data/SaveRecordCodec.h"
#include "game/data/SaveRecordJson.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

namespace {

constexpr int kFailure = 2;

// Returns the status as well as printing, so that callers can report and leave in one return
// statement.
int Fail(const std::string& message) {
    std::cerr << "prankster-save: " << message << '\n';
    return kFailure;
}

int Dump(const std::string& file) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (game::SaveFile::ReadAll(file, bytes, error) != game::SaveFile::ReadStatus::Ok) return Fail(file + ": " + error);
    const game::SaveReadResult<game::AnySaveRecord> read = game::SaveRecordCodec::DecodeAny(bytes);
    // Tested before the missing record, so a foreign file gets this message and not the general
    // decoding error.
    if (read.status == game::SaveReadStatus::OtherType) return Fail(file + ": holds no save record this tool knows");
    if (!read.record) return Fail(file + ": " + read.error);
    // A recovered record is still printed and the status stays 0. The warning goes to standard
    // error, which keeps standard output pure JSON.
    if (read.status == game::SaveReadStatus::Recovered) std::cerr << "prankster-save: " << file << ": damaged: " << read.error << '\n';
    const game::SaveRecordJson::Json json = game::SaveRecordJson::ToJson(*read.record);
    // An indent of -1 puts everything on one line. The replace handler swaps invalid UTF-8 in
    // strings for the replacement character, where the default handler would throw.
    std::cout << json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // The flush pushes buffered output out now, so a failed write is seen while it can still
    // change the exit status.
    return std::cout.flush() ? 0 : Fail("cannot write to standard output");
}

int Write(const std::string& file) {
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    game::SaveRecordJson::Json json;
    try {
        json = game::SaveRecordJson::Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return Fail(std::string("malformed JSON: ") + e.what());
    }
    std::string error;
    const std::optional<game::AnySaveRecord> record = game::SaveRecordJson::FromJson(json, error);
    if (!record) return Fail("malformed record: " + error);
    const std::vector<std::uint8_t> bytes = game::SaveRecordCodec::EncodeAny(*record);
    std::string failure;
    // The file is touched only after parsing, conversion and encoding have succeeded, so bad input
    // leaves an existing save as it was.
    if (!game::SaveFile::WriteAtomically(file, bytes, failure)) return Fail(failure);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Prints a Prankster save file as JSON, or writes one from JSON."};
    app.require_subcommand(1);
    std::string dumpFile;
    std::string writeFile;
    CLI::App* dump = app.add_subcommand("dump", "Print the save file FILE as JSON on standard output.");
    dump->add_option("FILE", dumpFile, "The save file.")->required();
    CLI::App* write = app.add_subcommand("write", "Write the save file FILE from JSON on standard input.");
    write->add_option("FILE", writeFile, "The save file to write.")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return Fail(e.what());
    }
    return dump->parsed() ? Dump(dumpFile) : Write(writeFile);
}
