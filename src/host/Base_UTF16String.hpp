// The host's string of UTF-16 code units, in which paths reach readers.
#pragma once

#include "host/Base_Allocator.hpp"
#include "host/MorviCore_Export.hpp"

#include <cstddef>
#include <string>

namespace morvi {

class MORVICORE_EXPORT Base_UTF16String
{
public:
    using StorageType =
        std::basic_string<char16_t, std::char_traits<char16_t>, Base_Allocator<char16_t>>;

    // The empty string.
    Base_UTF16String();
    Base_UTF16String (const Base_UTF16String& theOther);
    Base_UTF16String (Base_UTF16String&& theOther) noexcept;
    Base_UTF16String& operator= (const Base_UTF16String& theOther);
    Base_UTF16String& operator= (Base_UTF16String&& theOther) noexcept;
    ~Base_UTF16String();

    // From zero-terminated UTF-8 text; a null pointer gives the empty string.
    // Bytes that are not well-formed UTF-8 become U+FFFD.
    Base_UTF16String (const char* theUTF8);
    Base_UTF16String (const char* theUTF8, std::size_t theLength);

    // From a zero-terminated path as the system's narrow interfaces give it:
    // bytes, which on Linux need not be UTF-8 (on Windows they are UTF-8).
    // Well-formed UTF-8 converts as above; every other byte b becomes the
    // lone surrogate U+DC00 + b (U+DC80 … U+DCFF), which ToNativePath turns
    // back into b, so that a path of any bytes names the same file after the
    // round trip. A null pointer gives the empty string.
    static Base_UTF16String FromNativePath (const char* thePath);

    // From zero-terminated UTF-16 code units.
    Base_UTF16String (const char16_t* theUTF16);

    bool IsEmpty() const;
    std::size_t Length() const;
    const char16_t* Data() const;
    char16_t operator[] (std::size_t theIndex) const;

    // UTF-8 text; an unpaired surrogate becomes U+FFFD.
    std::string ToUTF8() const;

#if defined(_WIN32)
    using NativePathType = std::wstring;
#else
    using NativePathType = std::string;
#endif
    // The form the operating system takes paths in: wide characters on
    // Windows; elsewhere UTF-8, in which the lone surrogates U+DC80 …
    // U+DCFF become the single bytes 0x80 … 0xFF they stand for (see
    // FromNativePath) and other unpaired surrogates U+FFFD.
    NativePathType ToNativePath() const;

    bool operator== (const Base_UTF16String& theOther) const;
    bool operator!= (const Base_UTF16String& theOther) const;

private:
    StorageType myData;
};

} // namespace morvi
