/*
 * Adds the paper size choice to a report screen's print mode frame and turns the chosen size into
 * a page length.
 */
#include "accounts/final/paper_settings.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

#include "accounts/final/text_pages.h"
#include "platform/ui/named.h"

namespace accounts::final_accounts {

using platform::Named;

int PaperSettings::pageLines() const {
    // Anything but a checked "12 inch" counts as A4, so there is always a length.
    return Opt12->isChecked() ? kTwelveInchPageLines : kA4PageLines;
}

PaperSettings AddPaperSettings(ledgers::ReportScreenFrame* screen) {
    PaperSettings paper;
    paper.Frame2 = Named(new QGroupBox(QStringLiteral("Setting"), screen->frPrMode), "Frame2");
    auto* sizes = new QHBoxLayout(paper.Frame2);
    paper.OptA4 = Named(new QRadioButton(QStringLiteral("A4 Size"), paper.Frame2), "OptA4");
    paper.Opt12 = Named(new QRadioButton(QStringLiteral("12 inch"), paper.Frame2), "Opt12");
    sizes->addWidget(paper.OptA4);
    sizes->addWidget(paper.Opt12);
    paper.OptA4->setChecked(true);
    // The print mode frame must already have its layout, as the new frame is added to it without a
    // test.
    screen->frPrMode->layout()->addWidget(paper.Frame2);
    QObject::connect(screen->optTextMode, &QRadioButton::toggled, paper.Frame2,
                     &QWidget::setEnabled);
    return paper;
}

}  // namespace accounts::final_accounts
