/*
 * Mirrors an in-memory folder to IndexedDB through Emscripten's IDBFS. Both directions run
 * asynchronously: the JavaScript starts FS.syncfs and later calls an exported C function, which
 * updates the one shared state. Mounting must report back before any copy out can start, and one
 * copy runs at a time.
 */
#include "engine/backends/web/WebStorage.h"

#include <emscripten/emscripten.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace eng {

namespace {

struct WebStorageState {
    bool ready = false;
    bool syncing = false;
    bool pendingAgain = false;
    int syncs = 0;
    std::uint64_t syncedChanges = 0;
};

WebStorageState& webStorage() {
    static WebStorageState s;
    return s;
}

EM_JS(void, msWebMountIdb, (const char* folder), {
    var dir = UTF8ToString(folder);
    FS.mkdirTree(dir);
    try {
        FS.mount(IDBFS, {}, dir);
    } catch (e) {
        console.warn('Data folder stays in memory: ' + e);
        // Loading is reported as finished even though the mount failed, since otherwise ready()
        // would stay false.
        Module['_msWebStorageLoaded'](0);
        return;
    }
    FS.syncfs(
        true, function(err) {
            if (err)
                console.warn('Data folder: stored files could not be read: ' + err);
            Module['_msWebStorageLoaded'](err ? 0 : 1);
        });
});

EM_JS(void, msWebSyncIdb, (), {
    FS.syncfs(
        false, function(err) {
            if (err)
                console.warn('Data folder: files could not be stored: ' + err);
            Module['_msWebStorageSynced'](err ? 0 : 1);
        });
});

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void msWebStorageLoaded(int) {
    webStorage().ready = true;
    // Changes counted up to the end of loading become the baseline, so they alone cause no copy.
    webStorage().syncedChanges = Files::changeCount();
}

extern "C" EMSCRIPTEN_KEEPALIVE void msWebStorageSynced(int ok) {
    WebStorageState& s = webStorage();
    s.syncing = false;
    if (ok)
        ++s.syncs;
}

void WebStorage::mount(const std::string& folder) { msWebMountIdb(folder.c_str()); }

bool WebStorage::ready() { return webStorage().ready; }

bool WebStorage::syncing() { return webStorage().syncing; }

int WebStorage::syncCount() { return webStorage().syncs; }

void WebStorage::syncIfChanged() {
    WebStorageState& s = webStorage();
    // A copy before loading ends could replace the stored files with a folder not yet filled.
    if (!s.ready || s.syncing)
        return;
    const std::uint64_t now = Files::changeCount();
    if (now == s.syncedChanges)
        return;
    // The count is noted before the copy starts: if it was 7 and a write makes it 8 meanwhile, the
    // first call after the copy ends starts another.
    s.syncedChanges = now;
    s.syncing = true;
    msWebSyncIdb();
}

} // namespace eng

// The page asks how many copies of the data folder were stored, and whether one is running.
extern "C" EMSCRIPTEN_KEEPALIVE int msWebStoredCount() { return eng::WebStorage::syncCount(); }
extern "C" EMSCRIPTEN_KEEPALIVE int msWebStoring() { return eng::WebStorage::syncing() ? 1 : 0; }
