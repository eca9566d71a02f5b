#include "Layout/LayoutWriter.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

void compileFile(const std::filesystem::path& input, const std::filesystem::path& output)
{
    std::ostringstream description;
    description << std::ifstream(input, std::ios::binary).rdbuf();
    const std::string bytes = layout::compile(description.str());

    std::filesystem::create_directories(std::filesystem::absolute(output).parent_path());
    std::ofstream file(output, std::ios::binary);
    if (!(file << bytes).flush())
        throw layout::Error("cannot write " + output.string());
}

} // namespace

int main(int argc, char** argv)
{
    std::string input;
    std::string output;
    CLI::App app("Compiles an XML layout description to a .ui file.");
    app.add_option("input", input, "The description")->required()->check(CLI::ExistingFile);
    app.add_option("output", output, "The file to write")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        compileFile(input, output);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << input << ": " << error.what() << '\n';
        return 1;
    }
}
