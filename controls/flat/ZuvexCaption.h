#pragma once
// A heading bar: a hot-tracking caption button centred in a strip, with a ridged double
// line from each side of it to the bar's edges. The button toggles and may drop a menu.
#include "controls/flat/ZuvexSimpleSpeedButton.h"
#include "platform/core/stdctrls/Panel.h"

class TZuvexCaption : public TPanel {
public:
    explicit TZuvexCaption(TComponent* Owner);
    ~TZuvexCaption() override;
    DECLARE_CLASS_INFO

    void Dispatch(void* Message) override;

    int LineHeight() const { return FLineHeight; }
    void SetLineHeight(int Value);
    int CaptionWidth() const { return FCaptionWidth; }
    void SetButtonWidth(int Value);
    std::string GetButtonCaption() const;
    void SetButtonCaption(const std::string& Value);
    bool GetHotTrack() const;
    void SetHotTrack(bool Value);
    TColor GetHotTrackColor() const;
    void SetHotTrackColor(TColor Value);
    TPopupMenu* GetDropdownMenu() const;
    void SetDropdownMenu(TPopupMenu* Value);
    // Hide TControl's: each write lays the bar out again and raises OnResize.
    int GetWidth() const { return Width(); }
    void SetWidth(int Value);
    int GetHeight() const { return Height(); }
    void SetHeight(int Value);

    // Published; OnResize hides the panel's own.
    TNotifyEvent OnResize;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnMouseEnter;

protected:
    void Paint() override;
    void Resize() override;
    virtual void CMMouseLeave(TMessage Message);
    virtual void CMMouseEnter(TMessage Message);

private:
    int FLineHeight = 0;
    int FCaptionWidth = 0;
    TPanel* FLineLeftTop = nullptr;
    TPanel* FLineLeftBottom = nullptr;
    TPanel* FLineRightTop = nullptr;
    TPanel* FLineRightBottom = nullptr;
    TZuvexSimpleSpeedButton* FCaptionButton = nullptr;
};

namespace Zuvexcaption {
void Register();
}
