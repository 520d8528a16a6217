    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
/    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
/    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
T    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
f    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
m    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
'    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
,    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
/    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
/    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
m    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
w    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
x    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
y    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
.    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
#    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
"    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
f    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
/    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
F    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
T    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
g    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
.    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
"    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
#    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
"    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
/    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
M    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
E    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
.    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
"    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
#    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
<    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
Q    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
A    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
>    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
x    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
"    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
C    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
"    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
L    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
L    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
V    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
M    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
F    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
I    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
*    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
,    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
*    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
*    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
*    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
{    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
f    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
A    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
<    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
Q    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
A    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
>    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
0    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
}    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
x    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
"    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
C    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
"    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
L    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
L    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
V    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
M    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
F    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
T    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
O    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
I    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
8    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
_    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
*    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
,    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
_    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
{    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
/    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
/    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
T    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
f    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
m    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
,    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
x    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
y    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
.    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
M    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
/    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
/    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
w    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
b    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
y    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
v    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
b    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
f    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
.    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
Q    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
S    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
g    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
=    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
Q    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
S    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
g    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
f    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
m    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
U    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
f    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
8    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
f    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
b    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
y    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
,    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
m    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
<    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
_    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
>    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
,    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
5    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
1    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
2    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
q    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
y    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
w    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
=    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
.    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
x    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
O    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
f    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
'    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
\    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
'    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
Q    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
S    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
g    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
m    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
=    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
w    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
<    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
0    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
?    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
.    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
f    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
w    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
Q    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
S    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
g    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
y    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
=    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
w    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
<    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
0    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
?    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
Q    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
S    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
g    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
.    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
m    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
w    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
+    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
1    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
Q    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
S    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
g    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
q    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
M    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
=    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
T    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
M    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
E    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
Q    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
M    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
m    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
f    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
q    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
M    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
.    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
>    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
=    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
2    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
&    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
&    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
q    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
M    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
.    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
q    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
M    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
.    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
-    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
2    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
=    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
=    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
'    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
'    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
T    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
M    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
E    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
*    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
=    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
w    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
T    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
M    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
E    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
-    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
>    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
E    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
M    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
m    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
-    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
>    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
T    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
x    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
y    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
Q    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
S    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
g    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
x    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
=    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
-    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
>    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
T    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
x    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
v    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
o    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
-    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
>    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
A    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
b    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
-    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
>    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
T    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
x    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
x    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
/    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
/    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
w    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
T    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
x    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
g    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
v    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
s    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
p    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
g    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
g    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
f    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
z    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
:    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
h    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
k    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
-    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
>    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
T    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
x    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
=    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
=    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
x    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
d    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
i    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
-    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
>    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
c    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
l    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
a    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
(    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
)    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
e    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
t    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
u    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
r    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
n    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
     static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
0    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
;    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
}    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());

    static TMaskEdit* edit = new TMaskEdit;
    edit->setEditMask(mask);
    edit->clear();
    const QString empty = edit->Text();
    fuzz::check(edit->isAcceptable());
    edit->setText(typed);
    (void)edit->isAcceptable();
    // Fixed width: whatever is typed, the text keeps the mask's places.
    if (!mask.isEmpty())
        fuzz::check(edit->Text().size() == empty.size());
