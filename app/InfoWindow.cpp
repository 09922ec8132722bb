// The "Info" item: the help text in the information window.
#include "Form1.h"

#include "Form3.h"
#include "Texts.h"
#include "toolkit/Captions.h"

#include <QLabel>

void Form1::Info_Click(std::int16_t /*Index*/)
{
    const QString help = texts::helpText();
    if (!form3_)
        form3_ = new Form3();
    form3_->show();
    form3_->raise();
    form3_->activateWindow();
    captions::set(form3_->Label1, help);
}
