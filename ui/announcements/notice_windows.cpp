// SPDX-License-Identifier: GPL-3.0-or-later

// On Windows: a UI Automation notification, from an element of the label's
// own, hosted in the window. Qt's bridge to UI Automation tells of an alert
// with a system chime alone, and of no label that merely changed: the program
// raises the notification itself, as screen readers have heard them since
// Windows 10's version 1709. The kind is Other; the processing All (important
// for a verdict), never a "most recent" one, which would cut short the
// read-out of the control the pupil has just moved to.
//
// UI Automation's functions are looked up at run time, in the system folder's
// uiautomationcore.dll, as Qt looks up its own: Windows before 1709 has no
// notifications, and MinGW's headers declare none.

#include "ui/announcements/notice.h"

#include <QString>
#include <QWidget>

#include <windows.h>

#include <oleauto.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

#include <atomic>

namespace addizione::ui::detail {

namespace {

enum NotificationKind : int { Other = 4 };
enum NotificationProcessing : int { ImportantAll = 0, All = 2 };
constexpr long textControlType = 50020;  // UIA_TextControlTypeId

struct Automation {
    using ClientsAreListening = BOOL(WINAPI*)();
    using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
    using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple*, NotificationKind, NotificationProcessing,
                                               BSTR, BSTR);
    ClientsAreListening clientsAreListening = nullptr;
    HostProviderFromHwnd hostProviderFromHwnd = nullptr;
    RaiseNotification raiseNotification = nullptr;

    bool ready() const { return clientsAreListening && hostProviderFromHwnd && raiseNotification; }
};

template <class Function>
Function lookUp(HMODULE library, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// Looked up once a process, at the first notification; the library stays.
const Automation& automation()
{
    static const Automation functions = [] {
        Automation found;
        if (HMODULE library = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            found.clientsAreListening = lookUp<Automation::ClientsAreListening>(library, "UiaClientsAreListening");
            found.hostProviderFromHwnd = lookUp<Automation::HostProviderFromHwnd>(library, "UiaHostProviderFromHwnd");
            found.raiseNotification = lookUp<Automation::RaiseNotification>(library, "UiaRaiseNotificationEvent");
        }
        return found;
    }();
    return functions;
}

BSTR toBstr(const QString& text)
{
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()), text.size());
}

// The element that raises the notification: the label, named as it reads,
// a text element hosted in the window's own element, where a screen reader
// finds the application it comes from.
class LabelElement final : public IRawElementProviderSimple {
public:
    LabelElement(HWND window, const QString& name, const QString& id) : window_(window), name_(name), id_(id) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override
    {
        *options = ProviderOptions(ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override
    {
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override
    {
        VariantInit(value);
        switch (property) {
        case UIA_NamePropertyId: value->vt = VT_BSTR, value->bstrVal = toBstr(name_); break;
        case UIA_AutomationIdPropertyId: value->vt = VT_BSTR, value->bstrVal = toBstr(id_); break;
        case UIA_ControlTypePropertyId: value->vt = VT_I4, value->lVal = textControlType; break;
        default: break;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override
    {
        *host = nullptr;
        return IsWindow(window_) ? automation().hostProviderFromHwnd(window_, host) : S_OK;
    }

private:
    ~LabelElement() = default;

    std::atomic<ULONG> references_ = 1;
    HWND window_;
    QString name_;
    QString id_;
};

}  // namespace

void noticeToScreenReaders(QObject& label, const QString& text, bool verdict)
{
    const Automation& functions = automation();
    auto* widget = qobject_cast<QWidget*>(&label);
    if (!widget || !functions.ready() || !functions.clientsAreListening())
        return;
    auto* element = new LabelElement(reinterpret_cast<HWND>(widget->window()->winId()), text, label.objectName());
    const BSTR said = toBstr(text);
    const BSTR activity = toBstr(label.objectName());
    functions.raiseNotification(element, Other, verdict ? ImportantAll : All, said, activity);
    SysFreeString(activity);
    SysFreeString(said);
    element->Release();
}

}  // namespace addizione::ui::detail
