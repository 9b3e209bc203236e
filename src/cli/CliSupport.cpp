// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliSupport.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "document/CatalogFile.h"
#include "document/PlanDocument.h"
#include "document/PlanOpenLock.h"
#include "model/Market.h"

namespace provisio {

#ifndef PROVISIO_DATA_DIR
// Used by CatalogCandidates as the installed data folder when the build defines no other.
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
    // CliCommandTable::All returns a sorted copy, so commands are listed alphabetically whatever
    // order their files registered in.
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
    // Help is checked before the parse error. "--help --bogus" prints the usage and exits 0,
    // because --help was seen before Parse stopped at --bogus.
    const std::string error = out.Parse(args, optionSpecs);
    if (out.WantsHelp()) {
        PrintCommandUsage(command, std::cout);
        return kExitOk;
    }
    if (!error.empty())
        return UsageError(command, std::string(command.name) + ": " + error);
    // The count must be exact. With positionals 2 and three given, the message names the third
    // argument, at index 2.
    if (out.Positionals().size() < positionals)
        return UsageError(command, std::string(command.name) + ": missing arguments");
    if (out.Positionals().size() > positionals)
        return UsageError(command,
                          std::string(command.name) + ": unexpected argument " + out.Positionals()[positionals]);
    // -1 can never be an exit status, so callers go on only when the result is negative.
    return -1;
}

bool ParseShownMask(const std::string& text, int& mask)
{
    // Exactly one digit is accepted: "07", "8" and " 3" are refused, and mask is left unchanged
    // then.
    if (text.size() != 1 || text[0] < '0' || text[0] > '7')
        return false;
    mask = text[0] - '0';
    return true;
}

namespace {

// Prints only the open error. The damage warning is left to callers, because OpenPlanToChange may
// refuse a damaged plan instead of warning.
bool OpenPlanQuietly(const std::string& path, PlanDocument& doc)
{
    std::string reason;
    if (doc.OnOpenDocument(path, &reason))
        return true;
    FileError(reason);
    return false;
}

void WarnIfDamaged(const std::string& path, const PlanDocument& doc)
{
    if (doc.GetFileDamage().IsDamaged())
        std::cerr << "provisio-cli: warning: " << doc.GetFileDamage().Warning(path) << "\n";
}

}  // namespace

bool OpenPlan(const std::string& path, PlanDocument& doc)
{
    if (!OpenPlanQuietly(path, doc))
        return false;
    WarnIfDamaged(path, doc);
    return true;
}

bool OpenPlanToChange(const std::string& path, PlanDocument& doc, bool force)
{
    if (!OpenPlanQuietly(path, doc))
        return false;
    // The refusal comes before WarnIfDamaged, so a refused plan gets one message rather than a
    // warning followed by an error.
    if (doc.GetFileDamage().IsDamaged() && !force) {
        FileError(doc.GetFileDamage().Warning(path) + "; it was not changed (--force changes it anyway)");
        return false;
    }
    WarnIfDamaged(path, doc);
    return true;
}

int SavePlan(PlanDocument& doc, const std::string& path)
{
    std::string reason;
    if (!doc.OnSaveDocument(path, &reason))
        return FileError(reason);
    // The desktop program notices the change itself; the person at the script is
    // told what to expect there.
    if (PlanOpenLock::IsHeld(PlanOpenLock::LockPath(PlanOpenLock::DefaultFolder(), path)))
        std::cerr << "provisio-cli: note: " << path
                  << " is open in Provisio, which will offer to read it again with this change\n";
    return kExitOk;
}

std::vector<std::string> CatalogCandidates()
{
    namespace fs = std::filesystem;
    std::vector<std::string> candidates = {CatalogFile::kTemplateFileName};
    std::error_code ec;
    // On Linux this resolves the running executable. If it fails, that candidate is skipped. For
    // example, /opt/p/bin/provisio-cli gives /opt/p/share/provisio/<template name>.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        candidates.push_back(
            (exe.parent_path().parent_path() / "share/provisio" / CatalogFile::kTemplateFileName).string());
    const std::string installed = std::string(PROVISIO_DATA_DIR) + "/" + CatalogFile::kTemplateFileName;
    // Compared only with the last entry, so an executable installed under the data prefix does not
    // put the same path in twice.
    if (candidates.back() != installed)
        candidates.push_back(installed);
    return candidates;
}

bool LoadCatalog(const std::string& path, Market& market)
{
    struct stat st {};
    // stat comes first so that a missing file reports errno's text, and a directory gets its own
    // message before CatalogFile::Load is tried.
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
