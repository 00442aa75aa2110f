#include "case/formCaseSearch.h"

#include "case/libCase.h"
#include "core/libinifile.h"
#include "core/libsystem.h"
#include "platform/base/traced.h"
#include "ui/BCControls.h"
#include "ui/libInterface.h"
#include "ui/libKeyboard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace ordavo {

namespace {

const QString kFile = QStringLiteral("autosearch.ini");

// The caption of a search row, in its fixed column: a caption too long for the column ends in "…"
// (the whole caption is the tooltip) instead of losing its start at the column's edge.
class TSearchCaption : public QLabel {
public:
    TSearchCaption(const QString& caption, QWidget* parent) : QLabel(parent), FCaption(caption)
    {
        setToolTip(caption);
        Elide();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        Elide();
    }
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) Elide();
    }

private:
    void Elide()
    {
        const QFontMetrics metrics(font());
        const int room = contentsRect().width() - 2 * margin();
        QString text = FCaption + u':';
        if (metrics.horizontalAdvance(text) > room)
            text = metrics.elidedText(FCaption, Qt::ElideRight, room - metrics.horizontalAdvance(QStringLiteral(":"))) + u':';
        if (text != this->text()) setText(text);
    }
    QString FCaption;
};

bool Searchable(TCaseField& f)
{
    return f.Has(TCaseFieldOption::cfoShowInSearch) && f.GetActive();
}

QList<QWidget*> SearchControls(const TCaseField& f)
{
    QList<QWidget*> controls;
    for (QWidget* c : {f.ControlSearch.data(), f.ControlSearchFrom.data(), f.ControlSearchTo.data()})
        if (c) controls << c;
    return controls;
}

// What a control holds, as text; and the way back. Only what was entered is kept, never SQL.
QString ControlText(QWidget* c)
{
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* b = qobject_cast<QComboBox*>(c)) return b->currentText();
    if (auto* r = qobject_cast<QAbstractButton*>(c)) return r->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* d = qobject_cast<QDoubleSpinBox*>(c)) return QString::number(d->value(), 'g', 17);
    if (auto* s = qobject_cast<QSpinBox*>(c)) return QString::number(s->value());
    if (auto* p = dynamic_cast<TOvDateTimePicker*>(c))
        return p->IsEmpty() ? QString() : p->Value().toString(Qt::ISODate);
    if (auto* t = qobject_cast<QDateTimeEdit*>(c)) return t->dateTime().toString(Qt::ISODate);
    return QString();
}

void SetControlText(QWidget* c, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        e->setText(text);
    } else if (auto* b = qobject_cast<QComboBox*>(c)) {
        const int i = b->findText(text);
        if (i >= 0) b->setCurrentIndex(i);
        else if (b->isEditable()) b->setEditText(text);
    } else if (auto* r = qobject_cast<QAbstractButton*>(c)) {
        if (text == QLatin1String("1")) r->setChecked(true);
    } else if (auto* d = qobject_cast<QDoubleSpinBox*>(c)) {
        d->setValue(text.toDouble());
    } else if (auto* s = qobject_cast<QSpinBox*>(c)) {
        s->setValue(text.toInt());
    } else if (auto* p = dynamic_cast<TOvDateTimePicker*>(c)) {
        if (text.isEmpty()) p->SetEmpty();
        else p->SetValue(QDateTime::fromString(text, Qt::ISODate));
    } else if (auto* t = qobject_cast<QDateTimeEdit*>(c)) {
        t->setDateTime(QDateTime::fromString(text, Qt::ISODate));
    }
}

QString ValueKey(TCaseField& f, int n)
{
    return f.GetID() + u'_' + QString::number(n);
}

} // namespace

TfrCaseSearch::TfrCaseSearch()
{
    platform::traced([&] {
        FormStart(QStringLiteral("Pesquisa"), ApplyTheme().ScaleForScreen(640), true, false, false);
        Form->setObjectName(QStringLiteral("frCaseSearch"));
        pnTitle = static_cast<TBCPanel*>(CaptionStrip.data());
        pnTitle->setObjectName(QStringLiteral("pnTitle"));
        SetControlTag(pnTitle, sys_maketag({2048, 2097152}));

        auto* main = new QVBoxLayout(ClientPanel);
        main->setContentsMargins(0, 0, 0, 0);
        pnSearch = new QWidget(ClientPanel);
        pnSearch->setObjectName(QStringLiteral("pnSearch"));
        auto* searchLay = new QVBoxLayout(pnSearch);
        searchLay->setContentsMargins(0, 0, 0, 0);
        sbSearchArea = new QScrollArea(pnSearch);
        sbSearchArea->setObjectName(QStringLiteral("sbSearchArea"));
        sbSearchArea->setWidgetResizable(true);
        sbSearchArea->setFrameShape(QFrame::NoFrame);
        sbSearchArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        sbSearch = new QWidget;
        sbSearch->setObjectName(QStringLiteral("sbSearch"));
        auto* rows = new QVBoxLayout(sbSearch);
        rows->setContentsMargins(0, 3, 0, 3);
        rows->setSpacing(0);
        rows->addStretch(1);
        sbSearchArea->setWidget(sbSearch);
        searchLay->addWidget(sbSearchArea);
        main->addWidget(pnSearch, 1);

        pnButtons = new QWidget(Form);
        pnButtons->setObjectName(QStringLiteral("pnButtons"));
        pnButtons->setFixedHeight(50);
        auto* bar = new QHBoxLayout(pnButtons);
        bar->setContentsMargins(6, 3, 6, 3);
        ckSalvaPesquisa = new QCheckBox(QStringLiteral("Salvar resultado da pesquisa e reabrir ao voltar"), pnButtons);
        ckSalvaPesquisa->setObjectName(QStringLiteral("ckSalvaPesquisa"));
        SetControlTag(ckSalvaPesquisa, 16384);
        bar->addWidget(ckSalvaPesquisa);
        bar->addStretch(1);
        btCancela = static_cast<TBCButton*>(FormAddButton(pnButtons, QStringLiteral("btCancela"),
                                                          QStringLiteral("CANCELA ESC"), 28, vkEscape, mrCancel, false));
        btPesquisa = static_cast<TBCButton*>(FormAddButton(pnButtons, QStringLiteral("btPesquisa"),
                                                           QStringLiteral("PESQUISA F2"), 4, vkF2, mrOk, false));
        btCancela->setMinimumWidth(150);
        btPesquisa->setMinimumWidth(150);
        SetControlTag(btCancela, 8192);
        SetControlTag(btPesquisa, 8192);
        bar->addWidget(btCancela);
        bar->addWidget(btPesquisa);
        Form->layout()->addWidget(pnButtons);
        // "PESQUISA" builds the clause before the window closes with OK.
        OnValidate = [this](TOvForm&) { btPesquisaClick(); };
    });
}

TfrCaseSearch::~TfrCaseSearch()
{
    FormFinish();
}

void TfrCaseSearch::SearchStart(TCaseForm& aCase)
{
    platform::traced([&] {
        FCase = &aCase;
        FRowsHeight = 0;
        for (const auto& f : aCase.Fields) MakePanel(*f);
        const int fixed = pnTitle->minimumHeight() + pnButtons->height() + 35;
        int height = FRowsHeight + fixed;
        bool capped = false;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // the window manager's frame comes on top of it
            const int available = screen->availableGeometry().height() - 60;
            if (height > available) {
                height = available;
                capped = true;
            }
        }
        height = std::max(height, 300);
        const int width = ApplyTheme().ScaleForScreen(640) + (capped ? 15 : 0);
        Form->setMinimumWidth(width);
        Form->resize(width, height);
    });
}

void TfrCaseSearch::MakePanel(TCaseField& field)
{
    platform::traced([&] {
        if (!Searchable(field)) return;
        const int rowHeight = ApplyTheme().ScaleForScreen(30);
        auto* row = new QWidget(sbSearch);
        row->setObjectName(QStringLiteral("pnSearch_") + field.GetID());
        row->setFixedHeight(rowHeight);
        FRowsHeight += rowHeight;
        auto* lay = new QHBoxLayout(row);
        lay->setContentsMargins(0, 0, 3, 0);
        lay->setSpacing(3);
        auto* label = new TSearchCaption(field.DISPLAYNAME, row);
        label->setObjectName(QStringLiteral("lbSearch_") + field.GetID());
        label->setFixedWidth(200);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetControlTag(label, sys_maketag({16384, 2097152}));
        lay->addWidget(label);
        field.CreateControlSearch(row);
        // The controls share the rest of the row evenly, whatever the dialog's width.
        for (QWidget* control : SearchControls(field)) {
            control->setMinimumWidth(40);
            control->setMaximumWidth(QWIDGETSIZE_MAX);
            control->setSizePolicy(QSizePolicy::Expanding, control->sizePolicy().verticalPolicy());
            lay->addWidget(control, 1);
        }
        auto* rows = static_cast<QVBoxLayout*>(sbSearch->layout());
        rows->insertWidget(rows->count() - 1, row);
    });
}

void TfrCaseSearch::FormShow()
{
    platform::traced([&] {
        if (!FCase) return;
        const QString title = QStringLiteral("Pesquisa de ") + FCase->FORMNAME;
        Form->setWindowTitle(title);
        pnTitle->Caption = title;
        pnTitle->update();
        if (pnSearch->height() - 40 < FRowsHeight && !FShowWidened && Form->isVisible()) {
            Form->resize(Form->width() + 20, Form->height());
            FShowWidened = true;
        }
        ckSalvaPesquisa->setChecked(IniLoadBool(kFile, FCase->ID, QStringLiteral("SALVAR"), false));
        for (const auto& f : FCase->Fields) {
            const TCaseFieldType t = f->FIELDTYPE;
            if ((t == TCaseFieldType::cftCombo || t == TCaseFieldType::cftLookup ||
                 t == TCaseFieldType::cftSearchOptions) && Searchable(*f))
                f->UpdateControlSearch(true);
        }
        if (ClearSearchFields)
            for (const auto& f : FCase->Fields) f->ClearControlSearch();
        FirstFocus = nullptr;
        for (const auto& f : FCase->Fields) {
            if (!Searchable(*f) || !f->ControlSearch || !f->ControlSearch->isEnabled() ||
                f->ControlSearch->focusPolicy() == Qt::NoFocus)
                continue;
            FirstFocus = f->ControlSearch;
            break;
        }
    });
}

bool TfrCaseSearch::Execute()
{
    FormShow();
    return FormShowModal();
}

void TfrCaseSearch::BuildWhere()
{
    platform::traced([&] {
        FWhere.clear();
        FCase->ActiveSearch.clear();
        QString described;
        for (const auto& f : FCase->Fields) {
            if (!Searchable(*f)) continue;
            const QString condition = f->GetSearchWhere();
            if (condition.isEmpty()) continue;
            described += f->GetSearchDescription() + QStringLiteral(" e ");
            FWhere += (FWhere.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + condition;
        }
        described.chop(3);
        FCase->ActiveSearch = described;
    });
}

void TfrCaseSearch::SaveSearch()
{
    platform::traced([&] {
        const bool save = ckSalvaPesquisa->isChecked();
        IniSaveBool(kFile, FCase->ID, QStringLiteral("SALVAR"), save);
        if (!save) return;
        // A clause kept by an earlier version is never run again.
        IniDropValue(kFile, FCase->ID, QStringLiteral("SQL"));
        for (const auto& f : FCase->Fields) {
            if (!Searchable(*f)) continue;
            const QWidget* controls[] = {f->ControlSearch, f->ControlSearchFrom, f->ControlSearchTo};
            for (int n = 0; n < 3; ++n) {
                QWidget* c = const_cast<QWidget*>(controls[n]);
                if (c && c->isEnabled()) IniSaveString(kFile, FCase->ID, ValueKey(*f, n + 1), ControlText(c));
                else IniDropValue(kFile, FCase->ID, ValueKey(*f, n + 1));
            }
        }
    });
}

void TfrCaseSearch::btPesquisaClick()
{
    BuildWhere();
    SaveSearch();
    Valid = true;
}

void TfrCaseSearch::btCancelaClick()
{
    if (Form) Form->done(mrCancel);
}

bool TfrCaseSearch::LoadSaved()
{
    return platform::traced(false, [&] {
        if (!FCase || !IniLoadBool(kFile, FCase->ID, QStringLiteral("SALVAR"), false)) return false;
        for (const auto& f : FCase->Fields) {
            if (!Searchable(*f)) continue;
            const QWidget* controls[] = {f->ControlSearch, f->ControlSearchFrom, f->ControlSearchTo};
            for (int n = 0; n < 3; ++n) {
                QWidget* c = const_cast<QWidget*>(controls[n]);
                if (!c || !IniValueExists(kFile, FCase->ID, ValueKey(*f, n + 1))) continue;
                SetControlText(c, IniLoadString(kFile, FCase->ID, ValueKey(*f, n + 1), QString()));
            }
        }
        BuildWhere();
        return true;
    });
}

// ---------------------------------------------------------------------------------------------
// The holder

TCaseFormSearch::~TCaseFormSearch()
{
    Finish();
}

void TCaseFormSearch::Start()
{
    if (Screen) return;
    Screen = std::make_unique<TfrCaseSearch>();
    Screen->SearchStart(*Case);
}

void TCaseFormSearch::Finish()
{
    if (!Screen) return;
    Screen.reset();
    for (const auto& f : Case->Fields) {
        f->ControlSearch = nullptr;
        f->ControlSearchFrom = nullptr;
        f->ControlSearchTo = nullptr;
    }
}

bool TCaseFormSearch::SavedWhere(QString& where)
{
    Start();
    if (!Screen->LoadSaved()) return false;
    where = Screen->FWhere;
    return true;
}

} // namespace ordavo
