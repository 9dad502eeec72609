#include "dialog_face.h"

#include <cwchar>

#include "conf_form_layout.h"
#include "wide_text.h"
#include "win32.h"

namespace veltra {
namespace {

// Where EnumFontFamiliesExW puts each face it finds.
int CALLBACK KeepFirstFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<std::wstring*>(found) = font->lfFaceName;
    return 0;  // one is enough
}

// The first face that matches `face` (any face when empty) in `charset`, or
// the empty text.
std::wstring FindFace(const wchar_t* face, BYTE charset) {
    LOGFONTW wanted{};
    wanted.lfCharSet = charset;
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    std::wstring found;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, KeepFirstFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

}  // namespace

std::wstring DialogFace() {
    const std::wstring preferred[] = {
        WideText(kDialogFace),  // the face the layout was made for
        L"MS Gothic",           // the same face under its Latin name
        L"Yu Gothic UI",
        L"Meiryo UI",
    };
    for (const std::wstring& face : preferred) {
        // The name asked for, not the one found: a stand-in answers to it.
        if (!FindFace(face.c_str(), DEFAULT_CHARSET).empty()) return face;
    }
    const std::wstring japanese = FindFace(L"", SHIFTJIS_CHARSET);
    return japanese.empty() ? preferred[0] : japanese;
}

}  // namespace veltra
