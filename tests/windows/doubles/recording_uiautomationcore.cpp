// SPDX-License-Identifier: GPL-3.0-or-later

// A recording uiautomationcore.dll, for a test prefix's system folder: it
// answers that a screen reader listens, and writes each UI Automation
// notification raised into the file that ADDIZIONE_UIA_RECORD names, a line
// each, UTF-8, tab-separated:
//   kind  processing  text  sender's name  sender's automation id  host window's title  activity
// The host window's title is that of the window the sender's host element
// stands for (UiaHostProviderFromHwnd), "-" where the sender has no host.
// A notification without a sender, or a call the program should not make,
// writes a line that begins with "unexpected". The rest of UI Automation
// that Qt looks up answers as where no screen reader ever asked the window
// for its elements.

#include <windows.h>

#include <oleauto.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

#include "com_object.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace {

std::wstring environment(const wchar_t* name)
{
    wchar_t value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

std::string utf8(const std::wstring& text)
{
    std::string bytes(
        std::size_t(WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), int(bytes.size()), nullptr, nullptr);
    return bytes;
}

void record(const std::wstring& line)
{
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    const std::wstring path = environment(L"ADDIZIONE_UIA_RECORD");
    if (path.empty())
        return;
    if (FILE* file = _wfopen(path.c_str(), L"ab")) {
        const std::string bytes = utf8(line + L"\n");
        fwrite(bytes.data(), 1, bytes.size(), file);
        fclose(file);
    }
}

std::wstring text(BSTR string) { return string ? std::wstring(string, SysStringLen(string)) : std::wstring(); }

// A string property of an element; empty where it has none.
std::wstring property(IRawElementProviderSimple* element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    std::wstring read;
    if (element && SUCCEEDED(element->GetPropertyValue(id, &value)) && value.vt == VT_BSTR)
        read = text(value.bstrVal);
    VariantClear(&value);
    return read;
}

// The element a window stands for, named by its title, as UI Automation's is.
class HostElement final : public ComObject<IRawElementProviderSimple> {
public:
    explicit HostElement(HWND window) : window_(window) {}

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override
    {
        *options = ProviderOptions_ClientSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override
    {
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID id, VARIANT* value) override
    {
        VariantInit(value);
        if (id == UIA_NamePropertyId) {
            wchar_t title[256] = {};
            const int length = GetWindowTextW(window_, title, 256);
            value->vt = VT_BSTR;
            value->bstrVal = SysAllocStringLen(title, UINT(length));
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override
    {
        *host = nullptr;
        return S_OK;
    }

private:
    HWND window_;
};

}  // namespace

extern "C" {

__attribute__((dllexport)) BOOL WINAPI UiaClientsAreListening() { return TRUE; }

__attribute__((dllexport)) HRESULT WINAPI UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple** host)
{
    if (!host)
        return E_INVALIDARG;
    *host = nullptr;
    if (!IsWindow(window))
        return E_INVALIDARG;
    *host = new HostElement(window);
    return S_OK;
}

__attribute__((dllexport)) HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple* sender, int kind,
                                                                    int processing, BSTR displayString, BSTR activityId)
{
    if (!sender) {
        record(L"unexpected\tnotification without a sender\t" + text(displayString));
        return E_INVALIDARG;
    }
    IRawElementProviderSimple* host = nullptr;
    std::wstring window = L"-";
    if (SUCCEEDED(sender->get_HostRawElementProvider(&host)) && host) {
        window = property(host, UIA_NamePropertyId);
        host->Release();
    }
    record(std::to_wstring(kind) + L"\t" + std::to_wstring(processing) + L"\t" + text(displayString) + L"\t" +
           property(sender, UIA_NamePropertyId) + L"\t" + property(sender, UIA_AutomationIdPropertyId) + L"\t" +
           window + L"\t" + text(activityId));
    return S_OK;
}

// What Qt's bridge looks up besides. No screen reader asks the window for
// its elements under Wine, so Qt raises nothing through these.
__attribute__((dllexport)) LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple*)
{
    return 0;
}
__attribute__((dllexport)) HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple*, EVENTID) { return S_OK; }
__attribute__((dllexport)) HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple*, PROPERTYID,
                                                                                 VARIANT, VARIANT)
{
    return S_OK;
}

}  // extern "C"
