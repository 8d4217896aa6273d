#pragma once
#include <map>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Ref.h"

namespace hopline {

// The named widgets of one screen as its layout file built them. Code finds a widget by its name; a name the
// file lacks is reported once and answered with a hidden stand-in, so a broken layout shows less but never
// breaks the game.
class UiWidgets {
public:
    UiWidgets() = default;
    UiWidgets(std::string screen, platform::GameObject* root) : _screen(std::move(screen)), _root(root) {}

    platform::GameObject* root() const { return _root.Get(); }
    void SetRoot(platform::GameObject* root) { _root = root; }
    void Add(const std::string& name, platform::GameObject* widget) { _widgets[name] = widget; }
    // The widget of that name; a hidden stand-in when there is none.
    platform::GameObject* Find(const std::string& name) const;
    // The component T on the widget of that name, added to it when it has none.
    template <class T>
    T* Get(const std::string& name) const {
        platform::GameObject* widget = Find(name);
        if (T* found = widget->GetComponent<T>()) return found;
        return widget->AddComponent<T>();
    }
    bool Has(const std::string& name) const { return _widgets.contains(name); }

private:
    std::string _screen;
    platform::Ref<platform::GameObject> _root;
    std::map<std::string, platform::Ref<platform::GameObject>> _widgets;
    mutable std::map<std::string, platform::Ref<platform::GameObject>> _standIns;
};

}  // namespace hopline
