/*
 * Finds assets by type and path, runs their loaders on demand and keeps the results in one static
 * state shared by the functions here. Registering fills a table per type; a load looks there
 * first, turns a matching file under the roots into an ordinary entry whose loader reads it, then
 * runs that loader and caches what it gives. Failures are remembered too, both a path with no file
 * and a loader that gave nothing. Templates sit in a separate map keyed by path alone and are
 * built on first load.
 */
#include "engine/storage/Resources.h"

#include <map>
#include <set>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/storage/Files.h"
#include "engine/storage/TextAsset.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// With a loader and no asset, the entry is not loaded yet, was dropped by unloadUnused, or has
// failed.
struct Entry {
    std::shared_ptr<void> asset;
    std::function<std::shared_ptr<void>()> loader; // empty for added assets
    bool failed = false;                           // the loader gave nothing; not retried
};

struct FileLoader {
    std::string extension;
    std::function<std::shared_ptr<void>(const fs::path&)> load;
};

struct TemplateEntry {
    std::function<void(Object&)> builder;
    std::unique_ptr<Object> root;
};

struct TypeTable {
    std::map<std::string, Entry, std::less<>> entries;
    // The order of registration is the order in which extensions are tried.
    std::vector<FileLoader> fileLoaders;
    std::set<std::string, std::less<>> missingFiles; // paths already searched for in vain
};

// Templates are objects, which take slots in the engine-wide handle table. Making a probe object
// here constructs that table before this state, so it is destroyed after the templates at exit.
struct SlotTableFirst {
    SlotTableFirst() {
        struct Probe : Tracked {};
        Probe probe;
    }
};

struct ResourcesState {
    SlotTableFirst slotTableFirst;
    // References to a table survive a rehash, so a loader may bring in new types while loadAny
    // still holds one.
    std::unordered_map<std::type_index, TypeTable> types;
    std::map<std::string, TemplateEntry, std::less<>> templates;
    std::vector<fs::path> roots;

    ResourcesState() { addBuiltInLoaders(); }

    void addBuiltInLoaders() {
        auto readText = [](const fs::path& p) -> std::shared_ptr<void> {
            auto text = Files::readAllText(FileLocation::absolute(p));
            if (!text)
                return nullptr;
            return std::make_shared<TextAsset>(std::move(*text));
        };
        auto& loaders = types[typeid(TextAsset)].fileLoaders;
        for (const char* ext : {"txt", "json", "bytes"})
            loaders.push_back({ext, readText});
    }
};

ResourcesState& resourcesState() {
    static ResourcesState s;
    return s;
}

// A new root may hold paths searched for in vain before, under any type. Entries already made stay
// as they are, including files found under an earlier root.
void forgetMissingFiles(ResourcesState& s) {
    for (auto& [type, table] : s.types)
        table.missingFiles.clear();
}

bool validPath(std::string_view path, const char* op) {
    if (Files::isSafeRelativePath(path))
        return true;
    logError(std::string(op) + ": refused resource path \"" + std::string(path) + "\"");
    return false;
}

std::string lastPart(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The first file under the roots that a file loader of the table can read, with that loader.
std::pair<fs::path, const FileLoader*> findFile(const ResourcesState& s, const TypeTable& table,
                                                std::string_view path) {
    // Taking the error code keeps is_regular_file from throwing; a candidate that cannot be
    // checked counts as absent.
    std::error_code ec;
    // Roots outrank extensions: with roots a, b and extensions txt, json, the file a/x.json wins
    // over b/x.txt.
    for (const fs::path& root : s.roots) {
        for (const FileLoader& fl : table.fileLoaders) {
            // The extension is appended, not swapped in, so "v1.2" with "txt" gives "v1.2.txt".
            fs::path candidate = root / (std::string(path) + "." + fl.extension);
            if (fs::is_regular_file(candidate, ec))
                return {candidate, &fl};
        }
    }
    return {{}, nullptr};
}

} // namespace

void Resources::addAny(std::type_index type, std::string_view path, AnyAsset asset) {
    if (!validPath(path, "Resources::add"))
        return;
    TypeTable& table = resourcesState().types[type];
    Entry& e = table.entries[std::string(path)];
    // The empty loader marks the asset as one that cannot be made again, which is why unloadUnused
    // leaves it alone.
    e = Entry{std::move(asset), nullptr, false};
    table.missingFiles.erase(std::string(path));
}

void Resources::addLoaderAny(std::type_index type, std::string_view path, AnyLoader loader) {
    if (!validPath(path, "Resources::addLoader"))
        return;
    TypeTable& table = resourcesState().types[type];
    Entry& e = table.entries[std::string(path)];
    // This also drops a cached asset and the failed mark, so the next load runs the new loader.
    e = Entry{nullptr, std::move(loader), false};
    table.missingFiles.erase(std::string(path));
}

Resources::AnyAsset Resources::loadAny(std::type_index type, std::string_view path, bool logIfMissing) {
    if (!validPath(path, "Resources::load"))
        return nullptr;
    ResourcesState& s = resourcesState();
    auto tableIt = s.types.find(type);
    if (tableIt == s.types.end()) {
        if (logIfMissing)
            logWarning("Resources::load: no resource \"" + std::string(path) + "\"");
        return nullptr;
    }
    TypeTable& table = tableIt->second;

    auto it = table.entries.find(path);
    // Files are searched only when no entry exists, so registered assets and loaders win over
    // them. The missing set spares the disk on repeated requests.
    if (it == table.entries.end() && !table.fileLoaders.empty() && !table.missingFiles.contains(path)) {
        auto [file, fl] = findFile(s, table, path);
        if (fl) {
            // The load function is copied because fl points into a vector that later registrations
            // can grow or change. An entry made here therefore keeps its loader even if the
            // extension gets another one.
            it = table.entries
                     .emplace(std::string(path),
                              Entry{nullptr, [load = fl->load, file = file] { return load(file); }, false})
                     .first;
        } else {
            table.missingFiles.emplace(path);
        }
    }
    if (it == table.entries.end()) {
        if (logIfMissing)
            logWarning("Resources::load: no resource \"" + std::string(path) + "\"");
        return nullptr;
    }
    Entry& e = it->second;
    if (!e.asset && e.loader && !e.failed) {
        // The loader may load other resources; map nodes stay where they are while it runs.
        AnyAsset loaded = e.loader();
        if (loaded) {
            e.asset = std::move(loaded);
        } else {
            // The mark lasts until the path is registered again or clear() runs; until then loads
            // return null without a further log line.
            e.failed = true;
            logError("Resources::load: \"" + std::string(path) + "\" could not be loaded");
        }
    }
    // Reached with an entry that has neither asset nor loader, such as a null asset passed to
    // add().
    if (!e.asset && logIfMissing && !e.failed)
        logWarning("Resources::load: no resource \"" + std::string(path) + "\"");
    return e.asset;
}

bool Resources::existsAny(std::type_index type, std::string_view path) {
    // Checked directly rather than through validPath, so merely asking about a bad path does not
    // log an error here.
    if (!Files::isSafeRelativePath(path))
        return false;
    ResourcesState& s = resourcesState();
    auto tableIt = s.types.find(type);
    if (tableIt == s.types.end())
        return false;
    TypeTable& table = tableIt->second;
    if (auto it = table.entries.find(path); it != table.entries.end())
        return !it->second.failed && (it->second.asset || it->second.loader);
    if (table.missingFiles.contains(path))
        return false;
    // The outcome is not recorded: no entry and no missing mark is made. A file found here can
    // still fail in its loader.
    return findFile(s, table, path).second != nullptr;
}

void Resources::addFileLoaderAny(std::type_index type, std::string_view extension, AnyFileLoader loader) {
    if (extension.starts_with('.'))
        extension.remove_prefix(1);
    TypeTable& table = resourcesState().types[type];
    for (FileLoader& fl : table.fileLoaders) {
        if (fl.extension == extension) {
            // Replacing in place keeps the extension's position in the search order.
            fl.load = std::move(loader);
            table.missingFiles.clear();
            return;
        }
    }
    table.fileLoaders.push_back({std::string(extension), std::move(loader)});
    table.missingFiles.clear();
}

void Resources::addTemplate(std::string_view path, std::function<void(Object& root)> builder) {
    if (!validPath(path, "Resources::addTemplate"))
        return;
    // Replacing a template destroys the root built from the old one, so pointers from earlier
    // loadTemplate calls must not be kept across this.
    resourcesState().templates[std::string(path)] = TemplateEntry{std::move(builder), nullptr};
}

const Object* Resources::loadTemplate(std::string_view path, bool logIfMissing) {
    if (!validPath(path, "Resources::loadTemplate"))
        return nullptr;
    ResourcesState& s = resourcesState();
    auto it = s.templates.find(path);
    if (it == s.templates.end()) {
        if (logIfMissing)
            logWarning("Resources::loadTemplate: no template \"" + std::string(path) + "\"");
        return nullptr;
    }
    TemplateEntry& t = it->second;
    if (!t.root) {
        auto root = std::make_unique<Object>(lastPart(path));
        if (t.builder)
            t.builder(*root);
        // Stored only once the builder has returned, so a builder that throws leaves the template
        // unbuilt and the next call starts afresh.
        t.root = std::move(root);
    }
    return t.root.get();
}

// Needs no path check, since addTemplate lets no refused path into the map.
bool Resources::templateExists(std::string_view path) { return resourcesState().templates.contains(path); }

Object* Resources::instantiate(std::string_view path, Object* parent) {
    const Object* t = loadTemplate(path);
    return t ? &Object::instantiate(*t, parent) : nullptr;
}

void Resources::setAssetRoot(const fs::path& root) {
    ResourcesState& s = resourcesState();
    s.roots.assign(1, root);
    forgetMissingFiles(s);
}

void Resources::addAssetRoot(const fs::path& root) {
    ResourcesState& s = resourcesState();
    s.roots.push_back(root);
    forgetMissingFiles(s);
}

const std::vector<fs::path>& Resources::assetRoots() { return resourcesState().roots; }

int Resources::unloadUnused() {
    // One pass over the cached entries: a reference count test each, so it stays cheap.
    int dropped = 0;
    for (auto& [type, table] : resourcesState().types) {
        for (auto& [path, e] : table.entries) {
            // A count of one means the registry is the sole holder. An asset held by another
            // cached one may need a second call: if "b" holds "a" of the same type, "a" is passed
            // over first, then "b" is dropped, and only the next call drops "a".
            if (e.loader && e.asset && e.asset.use_count() == 1) {
                e.asset.reset();
                ++dropped;
            }
        }
    }
    return dropped;
}

void Resources::clear() {
    ResourcesState& s = resourcesState();
    // Move out first: destroying an asset or template must not find the registry half cleared.
    auto types = std::move(s.types);
    auto templates = std::move(s.templates);
    s.types.clear();
    s.templates.clear();
    s.roots.clear();
    // Clearing the types removed the text loaders as well, so they are registered again.
    s.addBuiltInLoaders();
    // Templates go first, while the assets their objects may refer to are still held by the
    // moved-out tables.
    templates.clear();
    types.clear();
}

} // namespace eng
