/*
 * Gives the identifier names of the border styles, built once on the first call, so streaming can
 * read and write a border style by name.
 */
#include "platform/core/kernel/BorderStyle.h"

const TIdentMap& BorderStyleIdents() {
    static const TIdentMap map{{{"bsNone", bsNone},
                                {"bsSingle", bsSingle},
                                {"bsSizeable", bsSizeable},
                                {"bsDialog", bsDialog},
                                {"bsToolWindow", bsToolWindow},
                                {"bsSizeToolWin", bsSizeToolWin}}};
    return map;
}
