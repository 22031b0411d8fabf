// Code page 437, the character set of the 8x8 font: each code's Unicode
// equivalent, and the way back for typed text and key scripts.
#pragma once

#include <cstdint>
#include <string>

namespace cp437 {

char32_t ToUnicode(uint8_t code);
// The code whose picture is the Unicode character, or -1 when there is none.
int FromUnicode(char32_t ch);
// UTF-8 text of one code.
std::string ToUtf8(uint8_t code);
// Appends the UTF-8 encoding of a Unicode character.
void AppendUtf8(std::string& out, char32_t ch);
// Decodes one UTF-8 character starting at text[pos]; advances pos. Returns
// -1 (and advances by one byte) for a malformed sequence.
long DecodeUtf8(const std::string& text, size_t& pos);

}  // namespace cp437
