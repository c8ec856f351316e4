#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ms {

/// The language override for a --lang value: the language menu's own codes ("en", "jp", "dk", "zh_tw")
/// become language names, and a language name ("German") or locale ("pt_BR", "zh-Hant") is kept;
/// nullopt for anything the platform does not know.
std::optional<std::string> languageOverrideFor(std::string_view value);

/// Why a --data-dir value cannot be used at all (it names something that is not a folder), or nullopt.
std::optional<std::string> dataDirProblem(const std::filesystem::path& folder);

/// Makes sure the game can keep files in the data folder (creating it when missing). When it cannot
/// (read-only media, a path that cannot be made), one line is logged and the game plays on a temporary
/// copy of what the folder holds: the child's photographs, looks and settings show, every save
/// succeeds quietly, and nothing is kept. The copy goes when this object does.
class DataFolderGuard {
  public:
    DataFolderGuard();
    ~DataFolderGuard();
    DataFolderGuard(const DataFolderGuard&) = delete;
    DataFolderGuard& operator=(const DataFolderGuard&) = delete;

    /// True when the game plays without saving.
    bool readOnly() const { return !stand_in_.empty(); }

  private:
    std::filesystem::path stand_in_; // the temporary copy, empty when the data folder is writable
};

} // namespace ms
