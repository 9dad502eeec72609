// Prints what Windows reads from a program's resources, the way its
// screen-saver settings and Explorer read them: string 1, the description in
// the version information, and the images of the icon group MAINICON.
//
//   resource_probe PROGRAM
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

#pragma pack(push, 2)
// Packed to 2 bytes, an entry takes 14 bytes as it does in the resource; natural alignment would
// pad it to 16, and every entry after the first would be read from the wrong place.
struct IconGroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitsPerPixel;
    DWORD bytes;
    WORD id;
};
// The array is declared with one entry, but count says how many really follow the 6-byte header.
struct IconGroup {
    WORD reserved, type, count;
    IconGroupEntry entries[1];
};
#pragma pack(pop)

// The resources' texts here are ASCII.
std::string Narrow(const wchar_t* text, int length) {
    std::string narrow;
    for (int i = 0; i < length; ++i) narrow += static_cast<char>(text[i]);
    return narrow;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: resource_probe PROGRAM\n");
        return 2;
    }
    // Mapped as data, so none of the program's own code runs.
    HMODULE module = LoadLibraryExA(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) {
        std::fprintf(stderr, "resource_probe: cannot open %s\n", argv[1]);
        return 1;
    }

    // Given a buffer size of 0, LoadStringW stores a pointer to the text inside the mapped
    // resource. That text need not end in a null, so the returned length bounds it; a missing
    // string gives 0 and prints as empty.
    const wchar_t* string1 = nullptr;
    const int length = LoadStringW(module, 1, reinterpret_cast<LPWSTR>(&string1), 0);
    std::printf("string 1: %s\n", Narrow(string1, length).c_str());

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(argv[1], &ignored);
    std::string version(size, '\0');
    void* description = nullptr;
    UINT descriptionLength = 0;
    // The length counts the closing null, so a text of 5 characters comes back as 6 and 5 are
    // printed.
    if (size && GetFileVersionInfoA(argv[1], 0, size, version.data()) &&
        VerQueryValueW(version.data(), L"\\StringFileInfo\\041104B0\\FileDescription", &description,
                       &descriptionLength)) {
        std::printf("description: %s\n",
                    Narrow(static_cast<const wchar_t*>(description), static_cast<int>(descriptionLength) - 1).c_str());
    }

    HRSRC found = FindResourceW(module, L"MAINICON", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    if (found) {
        const auto* group = static_cast<const IconGroup*>(LockResource(LoadResource(module, found)));
        for (WORD i = 0; i < group->count; ++i) {
            const IconGroupEntry& image = group->entries[i];
            // A byte cannot hold 256, so the format stores that size as 0.
            std::printf("icon: %dx%d, %d bits\n", image.width ? image.width : 256,
                        image.height ? image.height : 256, image.bitsPerPixel);
        }
    }
    return 0;
}
