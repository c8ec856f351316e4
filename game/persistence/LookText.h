#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/LookDocument.h"

// The text form of the look document and of the hair style files: one line of JSON and a line break.
// The writer prints the members and keys in their fixed order and every number in a form the reader
// takes back to the same single-precision value; the reader takes whatever it can from a document and
// logs one line for each member or set of records it leaves out.
namespace look {

/// Most records the reader takes from one list; the rest is left out (logged).
inline constexpr std::size_t kMaxRecords = 1000;
/// Most colours the reader takes for one strand.
inline constexpr std::size_t kMaxStrandColours = 1024;
/// Largest document the reader opens.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{8} << 20;

/// Appends v in double form: its shortest text that reads back to it, with ".0" when that text would
/// read as a whole number ("1.0", "0.8", "1e-05"); a non-finite v is written as 0.0 and false returned.
bool appendDouble(std::string& out, float v);
/// Appends v as the shortest text that reads back to it ("1", "0.25", "1e-05"); a non-finite v is
/// written as 0 and false returned.
bool appendFloat(std::string& out, float v);
/// Appends s as a JSON string.
void appendString(std::string& out, std::string_view s);

/// The document's text, with its line break. Non-finite numbers are written as 0 (logged once).
std::string writeLook(const LookDocument& doc);
/// A hair style file: {"hair_all":[...]} for StyleFile, the bare array for BodyColorList, the look
/// document's section form for Look.
std::string writeStrands(const std::vector<StrandRecord>& strands, StrandForm form);

/// Reads a document; nullopt (logged with origin) when the text is not one JSON object.
std::optional<LookDocument> readLook(std::string_view text, std::string_view origin);
/// Reads the strands of a style file: an object's "hair_all" member or a top-level array. Records
/// without "hairtexture_state" are taken with hasState false. Nullopt (logged) when there is none.
std::optional<std::vector<StrandRecord>> readStrands(std::string_view text, std::string_view origin);

} // namespace look
