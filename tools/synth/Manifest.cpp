/*
 * Builds the JSON text by hand from rendered files and library bindings, then puts it in place
 * through a rename. Files are indexed by clip id, and each binding looks up its file there, so
 * several names can share one file. Output follows the order of the input lists, which keeps the
 * text stable for the same input.
 */
#include "tools/synth/Manifest.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace synth {

namespace {

// Returns the text as a JSON string with its surrounding quotes. Bytes from 0x80 up pass
// unchanged, so UTF-8 text survives.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast matters where char is signed: bytes above 0x7F would be negative and be
            // taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// Uses fixed decimals without an exponent, so 1.5 with four decimals becomes 1.5000.
std::string number(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string entry(const RenderedFile& f) {
    return "{\"file\": " + quoted(f.file) + ", \"duration\": " + number(f.duration(), 4) +
           ", \"loop\": " + (f.loop ? "true" : "false") + "}";
}

} // namespace

std::string Manifest::toJson(const ClipLibrary& library, const std::vector<RenderedFile>& files) {
    // Points into the files argument, so it is valid only during this call. If two files carry the
    // same clip id, the later one wins.
    std::map<std::string, const RenderedFile*> byClip;
    for (const RenderedFile& f : files) {
        byClip[f.clipId] = &f;
    }
    std::ostringstream out;
    out << "{\n  \"version\": 1,\n  \"channels\": 1,\n  \"files\": {";
    // Puts the comma before every element but the first, since JSON allows none after the last;
    // each object restarts the flag.
    bool first = true;
    for (const RenderedFile& f : files) {
        out << (first ? "\n" : ",\n") << "    " << quoted(f.file) << ": {\"format\": " << quoted(f.format)
            << ", \"sampleRate\": " << f.sampleRate << ", \"channels\": 1, \"frames\": " << f.frames
            << ", \"duration\": " << number(f.duration(), 4) << ", \"loop\": " << (f.loop ? "true" : "false")
            << ", \"peakDb\": " << number(f.peakDb, 2) << "}";
        first = false;
    }
    out << "\n  },\n  \"resources\": {";
    first = true;
    for (const Binding& b : library.bindings()) {
        auto it = byClip.find(b.clipId);
        // A binding whose clip was not rendered is left out, so a partial run still gives valid
        // JSON. The lookup result may be dereferenced only after this test.
        if (b.section != "resources" || it == byClip.end()) {
            continue;
        }
        out << (first ? "\n" : ",\n") << "    " << quoted(b.name) << ": " << entry(*it->second);
        first = false;
    }
    out << "\n  }";
    for (const char* section : {"fields", "keys"}) {
        // Components appear in the order of their first binding; names in binding order.
        std::vector<std::string> components;
        // Collected without checking for rendered files, so a component whose clips are all absent
        // still appears, as an empty object.
        for (const Binding& b : library.bindings()) {
            if (b.section == section &&
                std::find(components.begin(), components.end(), b.component) == components.end()) {
                components.push_back(b.component);
            }
        }
        out << ",\n  " << quoted(section) << ": {";
        bool firstComponent = true;
        for (const std::string& component : components) {
            out << (firstComponent ? "\n" : ",\n") << "    " << quoted(component) << ": {";
            bool firstName = true;
            // Scans all bindings again for each component, which groups names even when components
            // alternate in the library.
            for (const Binding& b : library.bindings()) {
                auto it = byClip.find(b.clipId);
                if (b.section != section || b.component != component || it == byClip.end()) {
                    continue;
                }
                out << (firstName ? "\n" : ",\n") << "      " << quoted(b.name) << ": " << entry(*it->second);
                firstName = false;
            }
            out << "\n    }";
            firstComponent = false;
        }
        out << "\n  }";
    }
    out << "\n}\n";
    return out.str();
}

bool Manifest::write(const std::string& path, const ClipLibrary& library, const std::vector<RenderedFile>& files,
                     std::string& error) {
    const std::string tmp = path + ".tmp";
    {
        // The inner scope closes the stream before the rename below. A failed open also makes the
        // write fail, so the single test afterwards covers both.
        std::ofstream out(tmp, std::ios::binary);
        out << toJson(library, files);
        if (!out) {
            error = "cannot write " + tmp;
            return false;
        }
    }
    std::error_code ec;
    // The temporary file sits beside its target, so the move stays in one folder and replaces an
    // existing manifest. The error_code overload reports failure without throwing.
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        error = "cannot rename " + tmp + " to " + path + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace synth
