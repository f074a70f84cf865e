#pragma once
// What a single-line edit asks of its native peer. Positions count characters of the
// text as the peer holds it.
#include <string>

#include "platform/core/graphics/Color.h"
#include "platform/core/widgetset/Peer.h"

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class IEditPeer : public virtual IControlPeer {
public:
    // Code's write: no length limit applies; the modified flag and the undo history are
    // cleared and the caret goes to the start. Reports a change only when the text differs.
    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() const = 0;

    virtual void SetColor(TColor color) = 0;              // behind the text
    virtual void SetBorder(bool single, bool ctl3D) = 0;  // none, flat line or sunken edge
    virtual void SetMaxLength(int length) = 0;            // 0: no limit; the user's input only
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual void SetCharCase(TEditCharCase charCase) = 0;  // applied to all text, typed or pasted
    virtual void SetPasswordChar(char ch) = 0;             // 0: the text shows
    virtual void SetHideSelection(bool hide) = 0;          // hidden while the focus is elsewhere

    // The selection, kept while the focus is elsewhere; start <= caret, length >= 0.
    virtual void GetSelection(int& start, int& length) const = 0;
    virtual void SetSelection(int start, int length) = 0;
    // Replaces the selection, as an edit (undoable, sets the modified flag).
    virtual void ReplaceSelection(const std::string& text) = 0;

    virtual bool Modified() const = 0;
    virtual void SetModified(bool modified) = 0;
    virtual bool CanUndo() const = 0;
    virtual void Undo() = 0;
    virtual void ClearUndo() = 0;
};
