#include <QLineEdit>

#include "ui/main/main_window.h"
#include "ui/widgets/colour_combo_box.h"

void TForm1::ShowCommand(const korvel::CommandWord& word)
{
    m_panelUpdateGuard = true;
    MaskEdit1->setText(QString::fromStdString(korvel::FormatCommandHex(word)));
    const int current = CurrentIndex();
    if (m_document.Contains(current)) {
        FillCommentEditor(m_document.Entry(current));
    } else {
        Edit2->clear();
        ColorComboBox1->SetColour(0);
    }
    m_panelUpdateGuard = false;
}
