// The translation of an edit mask into the toolkit's notation, applied to a
// masked edit with a text typed into it.

#include "fuzz/FuzzTarget.h"

#include "util/MaskEdit.h"

#include <QApplication>

#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication<QApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first line is the mask, the rest the text typed into it. Masks are
    // written by developers and short; the bound keeps the run fast.
    const QString input = QString::fromUtf8(fuzz::bytes(data, std::min<std::size_t>(size, 512)));
    const qsizetype newline = input.indexOf(u'\n');
    const QString mask = newline < 0 ? input : input.left(newline);
    const QString typed = newline < 0 ? QString() : input.mid(newline + 1);

    const QString qtMask = TMaskEdit::toQtMask(mask);
    fuzz::check(qtMask.size() >= 2 && qtMask.at(qtMask.size() - 2) == u';');

    // A fresh edit for every input: one kept from input to input holds on to
    // memory of the previous one, and each such input makes the fuzzer
    // search the whole heap for leaks (most of the run's time).
    const auto edit = std::make_unique<TMaskEdit>();
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places (a
    // mask with no place, only its ";..." tail, masks nothing).
    if (!qtMask.startsWith(u';'))
        fuzz::check(edit->Text().size() == empty.size());
    return 0;
}
