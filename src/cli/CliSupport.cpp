// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliSupport.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "document/CatalogFile.h"
#include "document/PlanDocument.h"
#include "model/Market.h"

namespace provisio {

#ifndef PROVISIO_DATA_DIR
#define PROVISIO_DATA_DIR "/usr/local/share/provisio"
#endif

void PrintCommandUsage(const CliCommand& command, std::ostream& out)
{
    out << "Usage: provisio-cli " << command.usage << "\n";
}

void PrintGeneralUsage(std::ostream& out)
{
    out << "Usage: provisio-cli COMMAND [ARGUMENTS]\n"
           "\n"
           "Commands:\n";
    for (const CliCommand& c : CliCommandTable::All())
        out << "  " << c.usage << "\n      " << c.summary << "\n";
    out << "\nRun 'provisio-cli COMMAND --help' for the usage of one command.\n";
}

int UsageError(const CliCommand& command, const std::string& message)
{
    std::cerr << "provisio-cli: " << message << "\n";
    PrintCommandUsage(command, std::cerr);
    return kExitUsageError;
}

int FileError(const std::string& message)
{
    std::cerr << "provisio-cli: " << message << "\n";
    return kExitFileError;
}

int ParseCommandLine(const CliCommand& command, const std::vector<std::string>& args,
                     const std::vector<CliOptionSpec>& optionSpecs, std::size_t positionals, CliArgs& out)
{
    const std::string error = out.Parse(args, optionSpecs);
    if (out.WantsHelp()) {
        PrintCommandUsage(command, std::cout);
        return kExitOk;
    }
    if (!error.empty())
        return UsageError(command, std::string(command.name) + ": " + error);
    if (out.Positionals().size() < positionals)
        return UsageError(command, std::string(command.name) + ": missing arguments");
    if (out.Positionals().size() > positionals)
        return UsageError(command,
                          std::string(command.name) + ": unexpected argument " + out.Positionals()[positionals]);
    return -1;
}

bool ParseShownMask(const std::string& text, int& mask)
{
    if (text.size() != 1 || text[0] < '0' || text[0] > '7')
        return false;
    mask = text[0] - '0';
    return true;
}

bool OpenPlan(const std::string& path, PlanDocument& doc)
{
    std::string reason;
    if (doc.OnOpenDocument(path, &reason))
        return true;
    FileError(reason);
    return false;
}

int SavePlan(PlanDocument& doc, const std::string& path)
{
    std::string reason;
    if (doc.OnSaveDocument(path, &reason))
        return kExitOk;
    return FileError(reason);
}

std::vector<std::string> CatalogCandidates()
{
    namespace fs = std::filesystem;
    std::vector<std::string> candidates = {CatalogFile::kTemplateFileName};
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        candidates.push_back(
            (exe.parent_path().parent_path() / "share/provisio" / CatalogFile::kTemplateFileName).string());
    const std::string installed = std::string(PROVISIO_DATA_DIR) + "/" + CatalogFile::kTemplateFileName;
    if (candidates.back() != installed)
        candidates.push_back(installed);
    return candidates;
}

bool LoadCatalog(const std::string& path, Market& market)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        FileError(path + ": cannot be read: " + std::strerror(errno));
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        FileError(path + ": is a directory");
        return false;
    }
    if (!CatalogFile::Load(market, path)) {
        FileError(path + ": cannot be read");
        return false;
    }
    return true;
}

}  // namespace provisio
