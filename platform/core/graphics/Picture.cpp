/*
 * Registers the picture's PNG data for streaming, with its width and height shown but never
 * written. The held bitmap's change notification is forwarded to the picture's own OnChange, with
 * the picture as the sender.
 */
#include "platform/core/graphics/Picture.h"
#include "platform/core/classes/ClassBuilder.h"

const TClassInfo& TPicture::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TPicture>(
        "TPicture", TPersistent::StaticClass(), [](TClassBuilder<TPicture>& c) {
            c.Binary("Data", &TPicture::Data, &TPicture::SetData)
                // The size follows from the data: shown, never written, a written one ignored.
                .Ord("Width", &TPicture::Width, [](TPicture*, int) {})
                .StoredWhen([](TPicture*) { return false; })
                .Ord("Height", &TPicture::Height, [](TPicture*, int) {})
                .StoredWhen([](TPicture*) { return false; });
        });
    return info;
}

TPicture::TPicture() {
    // The lambda captures this, and bitmap_ is a member of this object, so the callback never
    // outlives the picture it reports for.
    bitmap_.OnChange = [this] {
        if (OnChange) OnChange(this);
    };
}

void TPicture::SetBitmap(const TBitmap* v) {
    // Assigning the picture's own bitmap to itself is skipped.
    if (v == &bitmap_) return;
    if (v)
        bitmap_.Assign(*v);
    else
        bitmap_.Clear();
}
