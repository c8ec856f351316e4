#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class Object;

/// The registry of assets by resource path ("Bakcground/ZIRKUS_background", "locale/localization").
///
/// An asset is found by its type and path, in this order: an asset added with add(); a loader added
/// with addLoader() (run at the first load, its result cached); a file under one of the asset roots
/// named path + "." + an extension that has a file loader for the type (the first root and extension
/// that exist win; found files are cached like loader results). TextAsset has file loaders for "txt",
/// "json" and "bytes" from the start; the renderer and audio add theirs ("png", "ogg", "wav").
/// A missing asset gives null and logs nothing unless asked (callers log their own fallbacks); a path
/// that is absolute or contains ".." is always logged and refused.
///
/// Object templates are trees of detached objects (in no scene; their components run no hooks) built
/// once on first use and copied into scenes with Object::instantiate. Main thread only. Call clear()
/// before the renderer or audio device shuts down, so their assets are freed while they still can be.
class Resources {
  public:
    /// Registers an asset under a path for good (replaces an earlier entry of the same type and path).
    template <class T> static void add(std::string_view path, Ref<T> asset) {
        addAny(typeid(T), path, std::static_pointer_cast<void>(asset.shared()));
    }
    /// Registers a loader run at the first load; its result is cached until unloadUnused() drops it.
    template <class T> static void addLoader(std::string_view path, std::function<Ref<T>()> loader) {
        addLoaderAny(typeid(T), path, [loader = std::move(loader)]() -> AnyAsset {
            return std::static_pointer_cast<void>(loader().shared());
        });
    }
    /// The asset of type T at path, or null (logged only when logIfMissing).
    template <class T> static Ref<T> load(std::string_view path, bool logIfMissing = false) {
        return Ref<T>(std::static_pointer_cast<T>(loadAny(typeid(T), path, logIfMissing)));
    }
    /// True when load<T>(path) would find something (a file is not opened to tell).
    template <class T> static bool exists(std::string_view path) { return existsAny(typeid(T), path); }
    /// Lets files with the extension (without dot, "png") under the asset roots load as T.
    template <class T>
    static void addFileLoader(std::string_view extension, std::function<Ref<T>(const std::filesystem::path&)> loader) {
        addFileLoaderAny(typeid(T), extension,
                         [loader = std::move(loader)](const std::filesystem::path& p) -> AnyAsset {
                             return std::static_pointer_cast<void>(loader(p).shared());
                         });
    }

    /// Registers an object template: builder fills a detached root named after the path's last part.
    static void addTemplate(std::string_view path, std::function<void(Object& root)> builder);
    /// The template's root, built at the first call; null when there is none (logged only when asked).
    static const Object* loadTemplate(std::string_view path, bool logIfMissing = false);
    /// True when a template is registered under the path.
    static bool templateExists(std::string_view path);
    /// Copies the template into the active scene (or under parent); null when there is none.
    static Object* instantiate(std::string_view path, Object* parent = nullptr);

    /// Uses one folder for file-backed assets (the build's assets folder).
    static void setAssetRoot(const std::filesystem::path& root);
    /// Adds a folder searched after the earlier ones.
    static void addAssetRoot(const std::filesystem::path& root);
    /// The folders searched for files, in order.
    static const std::vector<std::filesystem::path>& assetRoots();

    /// Drops cached assets from loaders and files that nothing outside the registry holds any more;
    /// they load again on next use. Added assets and templates stay. Returns how many were dropped.
    static int unloadUnused();
    /// Forgets everything (assets, loaders, templates, roots); TextAsset's file loaders are kept.
    static void clear();

  private:
    using AnyAsset = std::shared_ptr<void>;
    using AnyLoader = std::function<AnyAsset()>;
    using AnyFileLoader = std::function<AnyAsset(const std::filesystem::path&)>;

    static void addAny(std::type_index type, std::string_view path, AnyAsset asset);
    static void addLoaderAny(std::type_index type, std::string_view path, AnyLoader loader);
    static AnyAsset loadAny(std::type_index type, std::string_view path, bool logIfMissing);
    static bool existsAny(std::type_index type, std::string_view path);
    static void addFileLoaderAny(std::type_index type, std::string_view extension, AnyFileLoader loader);
};

} // namespace eng
