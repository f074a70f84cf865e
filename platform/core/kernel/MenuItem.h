/*
 * Declares a menu item that holds its own settings, a list of child items it does not own and a
 * link to its parent; Add and Remove keep both sides of that link in step.
 */
#pragma once
// Menu items: caption with & accelerators, "-" for a separator, picture, shortcut.
#include <string>
#include <vector>

#include "platform/core/classes/Component.h"
#include "platform/core/kernel/ShortCut.h"

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
    ~TMenuItem() override;
    DECLARE_CLASS_INFO

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& v) { caption_ = v; }
    bool IsLine() const { return caption_ == "-"; }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int v) { imageIndex_ = v; }
    TShortCut ShortCutValue() const { return shortCut_; }
    void SetShortCut(TShortCut v) { shortCut_ = v; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { enabled_ = v; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    bool Checked() const { return checked_; }
    void SetChecked(bool v) { checked_ = v; }
    TNotifyEvent OnClick;

    int Count() const { return static_cast<int>(items_.size()); }
    // at throws std::out_of_range for any index outside 0 to Count() - 1.
    TMenuItem* Items(int index) const { return items_.at(static_cast<size_t>(index)); }
    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);
    TMenuItem* Parent() const { return parent_; }

    bool HasParent() const override { return true; }
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
    bool InsertChild(TComponent* child) override;

    virtual void Click();
    // Runs the enabled, visible item below this one whose shortcut matches.
    bool RunShortCut(TShortCut shortCut);

private:
    std::string caption_;
    int imageIndex_ = -1;
    // 0 means no shortcut; otherwise the key byte with modifier bits.
    TShortCut shortCut_ = 0;
    bool enabled_ = true, visible_ = true, checked_ = false;
    // Child items, not owned; the destructor only unlinks them.
    std::vector<TMenuItem*> items_;
    // The item whose list holds this one, or null for a root.
    TMenuItem* parent_ = nullptr;
};
