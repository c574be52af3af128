#pragma once
#include <CLI/CLI.hpp>

#include <optional>

namespace eng {

// Parses an executable's flags with CLI11 and maps the outcome onto our exit statuses, which
// CLI11's own codes (104, 109, ...) are not: nothing when the run goes on, 0 after --help or
// --version, and 2 for bad flags, with CLI11's message already printed.
[[nodiscard]] inline std::optional<int> ParseCommandLine(CLI::App& cli, int argc, char** argv) {
    try {
        cli.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }
}

}  // namespace eng
