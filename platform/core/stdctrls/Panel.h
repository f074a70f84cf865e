/*
 * Declares the panel control on top of TCustomControl. It carries an outer and an inner bevel cut,
 * a bevel width and a caption alignment, each with a getter and a setter, and overrides
 * AdjustClientRect and Paint. The two ident maps give the names of the TBevelCut and TAlignment
 * values.
 */
#pragma once
// Panels: bevels, a border in the panel's colour, a centred caption, and children.
#include "platform/core/kernel/CustomControl.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
const TIdentMap& BevelCutIdents();
const TIdentMap& AlignmentIdents();

class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* owner);
    DECLARE_CLASS_INFO

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut v);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut v);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);

protected:
    void AdjustClientRect(TRect& rect) const override;
    void Paint() override;

private:
    // A new panel starts with a raised outer bevel, no inner bevel, a bevel one pixel wide and a
    // centred caption.
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    TAlignment alignment_ = taCenter;
};
