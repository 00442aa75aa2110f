// The controls a field creates for itself on the edit screen and in the search dialog, the
// search condition and its description, and the field's help text.
#include "case/libCase.h"

#include "core/libDB.h"
#include "core/libsql.h"
#include "core/libsystem.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "ui/libDBControls.h"
#include "ui/libForms.h"
#include "ui/libInterface.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QRegularExpression>
#include <QValidator>

#include <cmath>

namespace ordavo {

using platform::data::TDataSet;
using platform::data::TDataSetObserver;
using platform::data::TDataSetState;
using platform::data::TField;
using platform::data::TFieldType;
using platform::data::TMemDataset;

namespace {

constexpr int ControlTagValue = 16384;
constexpr int LabelTagBase = 2097152;
constexpr int LabelTagRequired = 524288;
constexpr int LabelTagReadOnly = 1048576;

bool SearchOnly(TCaseFieldType t)
{
    return t == TCaseFieldType::cftSearchOptions || t == TCaseFieldType::cftSearchSQL;
}

bool IsNoDBType(TCaseFieldType t)
{
    switch (t) {
    case TCaseFieldType::cftNoDBText:
    case TCaseFieldType::cftNoDBTime:
    case TCaseFieldType::cftNoDBDate:
    case TCaseFieldType::cftNoDBBoolean:
    case TCaseFieldType::cftNoDBNumeric:
    case TCaseFieldType::cftNoDBMemo:
    case TCaseFieldType::cftNoDBCombo:
    case TCaseFieldType::cftNoDBLookup: return true;
    default: return false;
    }
}

bool Editing(const TDataSet* d)
{
    return d && (d->State() == TDataSetState::dsEdit || d->State() == TDataSetState::dsInsert);
}

// Upper-cases what is typed into a line edit.
class TUpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

// The text box of a number: a letter typed is refused (the figures, the separators, the sign and
// a percent or currency symbol of the shown format pass).
class TNumberValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (const QChar c : input)
            if (c.isLetter()) return Invalid;
        return Acceptable;
    }
};

// The check box of a boolean column: checked when the column holds item 1 of the field's
// BOOLFORMAT; a click writes item 1 or item 0.
class TCaseBoolBinder : public QObject, public TDataSetObserver {
public:
    TCaseBoolBinder(QCheckBox* box, TCaseField* field, TDataSet* dataset)
        : QObject(box), FBox(box), FField(field), FDataSet(dataset)
    {
        setObjectName(QStringLiteral("boolbinder"));
        if (FDataSet) FDataSet->AddObserver(this);
        connect(box, &QCheckBox::clicked, this, [this](bool checked) { Write(checked); });
        Refresh();
    }
    ~TCaseBoolBinder() override
    {
        if (FDataSet) FDataSet->RemoveObserver(this);
    }
    void Refresh()
    {
        if (!FBox || FUpdating) return;
        TField* f = Column();
        FBox->setChecked(f && !f->IsNull() && f->AsString() == FField->GetBoolFormatItem(1));
    }

protected:
    void DataSetReset(TDataSet&) override { Refresh(); }
    void ActiveRecordChanged(TDataSet&) override { Refresh(); }
    void RecordChanged(TDataSet&, int) override { Refresh(); }
    void StateChanged(TDataSet&) override { Refresh(); }
    void FieldChanged(TDataSet&, TField& field) override
    {
        if (field.FieldName().compare(FField->ViewName(), Qt::CaseInsensitive) == 0) Refresh();
    }
    void DataSetDestroyed(TDataSet&) override { FDataSet = nullptr; }

private:
    TField* Column() const { return FDataSet && FDataSet->Active() ? FDataSet->FindField(FField->ViewName()) : nullptr; }
    void Write(bool checked)
    {
        platform::traced([&] {
            TField* f = Column();
            if (!f) return;
            FUpdating = true;
            struct Reset {
                bool& flag;
                ~Reset() { flag = false; }
            } reset{FUpdating};
            if (!Editing(FDataSet)) FDataSet->Edit();
            f->SetAsString(FField->GetBoolFormatItem(checked ? 1 : 0));
        });
        Refresh();
    }
    QPointer<QCheckBox> FBox;
    TCaseField* FField;
    TDataSet* FDataSet;
    bool FUpdating = false;
};

// Decimals of a search spin edit: the characters after the first "." of the column's display
// format; 2 for a currency column without one.
int SearchDecimals(const TField* column)
{
    if (!column) return 0;
    const int dot = column->DisplayFormat.indexOf(u'.');
    if (dot >= 0) return int(column->DisplayFormat.size() - dot - 1);
    if (DBFieldAsType(column) == DBKindCurrency) return 2;
    return 0;
}

QString PlainNumber(double value)
{
    // General notation with "." whatever the regional format.
    return QString::number(value, 'g', 15);
}

QString LocalNumber(double value)
{
    return platform::FloatToStr(value, platform::DefaultFormatSettings());
}

QString DateLiteral(const QDate& date, int databaseType)
{
    return QLatin1Char('\'') +
           date.toString(databaseType == 1 ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("MM/dd/yyyy")) +
           QLatin1Char('\'');
}

TOvDateTimePicker* Picker(QWidget* w)
{
    return dynamic_cast<TOvDateTimePicker*>(w);
}

// The text put in place of the search marker: inside a quoted literal of the statement the text's
// inner quotes are doubled, outside one it becomes a whole literal. Either way the typed text
// cannot end a literal or add SQL of its own.
QString ReplaceSearchMarker(const QString& sql, const QString& text)
{
    static const QString marker = QStringLiteral("#TEXTO_PESQUISADO#");
    const QString literal = DBQuotedStr(text);
    const QString inner = literal.mid(1, literal.size() - 2);
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < sql.size();) {
        if (sql.mid(i, marker.size()).compare(marker, Qt::CaseInsensitive) == 0) {
            result += quoted ? inner : literal;
            i += marker.size();
            continue;
        }
        if (sql[i] == u'\'') quoted = !quoted;
        result += sql[i];
        ++i;
    }
    return result;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Period list of the date searches

QStringList CaseSearchPeriods()
{
    return {QStringLiteral("TUDO"),          QStringLiteral("HOJE"),           QStringLiteral("ONTEM"),
            QStringLiteral("AMANHÃ"),        QStringLiteral("ÚLTIMOS 7 DIAS"), QStringLiteral("ÚLTIMOS 15 DIAS"),
            QStringLiteral("ÚLTIMOS 30 DIAS"), QStringLiteral("PRÓXIMOS 7 DIAS"), QStringLiteral("PRÓXIMOS 15 DIAS"),
            QStringLiteral("PRÓXIMOS 30 DIAS"), QStringLiteral("ESTA SEMANA"), QStringLiteral("ESTE MÊS"),
            QStringLiteral("ESTE ANO"),      QStringLiteral("SEMANA PASSADA"), QStringLiteral("MÊS PASSADO"),
            QStringLiteral("ANO PASSADO"),   QStringLiteral("OUTRO")};
}

void CaseSearchPeriodDates(int index, const QDate& today, QDateTime& from, QDateTime& to)
{
    const QTime endOfDay(23, 59, 59, 999);
    auto day = [](const QDate& d) { return QDateTime(d, QTime(0, 0)); };
    auto end = [&](const QDate& d) { return QDateTime(d, endOfDay); };
    const QDate sunday = today.addDays(-(today.dayOfWeek() % 7));
    const QDate firstOfMonth(today.year(), today.month(), 1);
    switch (index) {
    case 0: from = to = QDateTime(); break;
    case 1: from = to = day(today); break;
    case 2: from = to = day(today.addDays(-1)); break;
    case 3: from = to = day(today.addDays(1)); break;
    case 4: from = day(today.addDays(-7)); to = day(today); break;
    case 5: from = day(today.addDays(-15)); to = day(today); break;
    case 6: from = day(today.addDays(-30)); to = day(today); break;
    case 7: from = day(today); to = day(today.addDays(7)); break;
    case 8: from = day(today); to = day(today.addDays(15)); break;
    case 9: from = day(today); to = day(today.addDays(30)); break;
    case 10: from = day(sunday); to = end(sunday.addDays(6)); break;
    case 11: from = day(firstOfMonth); to = end(firstOfMonth.addMonths(1).addDays(-1)); break;
    case 12: from = day(QDate(today.year(), 1, 1)); to = end(QDate(today.year(), 12, 31)); break;
    case 13: from = day(sunday.addDays(-7)); to = end(sunday.addDays(-1)); break;
    case 14: {
        const QDate first = firstOfMonth.addMonths(-1);
        from = day(first);
        to = end(firstOfMonth.addDays(-1));
        break;
    }
    case 15: from = day(QDate(today.year() - 1, 1, 1)); to = end(QDate(today.year() - 1, 12, 31)); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Input controls

bool TCaseField::ReadOnlyOnScreen() const
{
    return Has(TCaseFieldOption::cfoReadOnly) || Has(TCaseFieldOption::cfoAccessDenied);
}

void TCaseField::CreateControlInput(QWidget* parent)
{
    platform::traced([&] {
        if (SearchOnly(FIELDTYPE) || ControlInput || !parent) return;
        if (Owner) Owner->DoEvent(GetID(), TCaseEventCode::cevCreateControlInput, cepBefore, this);
        auto* label = new QLabel(parent);
        ControlLabel = label;
        QWidget* control = nullptr;
        TCaseDataObject* data = Owner ? Owner->DataObject() : nullptr;
        TDataSet* dataset = data ? data->WriteDataset() : nullptr;
        const QString column = ViewName();
        switch (FIELDTYPE) {
        case TCaseFieldType::cftBoolean: {
            auto* box = new QCheckBox(QStringLiteral("SIM"), parent);
            new TCaseBoolBinder(box, this, dataset);
            control = box;
            break;
        }
        case TCaseFieldType::cftDate:
            control = new TOvDateTimePicker(TOvDateTimePicker::dtkDate, parent);
            DBBindField(control, dataset, column);
            break;
        case TCaseFieldType::cftTime:
            control = new TOvDateTimePicker(TOvDateTimePicker::dtkTime, parent);
            DBBindField(control, dataset, column);
            break;
        case TCaseFieldType::cftCombo: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            control = combo;
            break;
        }
        case TCaseFieldType::cftLookup:
            if (LookupExceedsLimit()) {
                control = new QLineEdit(parent);
                TCaseFieldOptions options = OPTIONS;
                options.Include(TCaseFieldOption::cfoReadOnly);
                OPTIONS = options;
            } else {
                control = new QComboBox(parent);
            }
            break;
        case TCaseFieldType::cftMemo: {
            auto* memo = new QPlainTextEdit(parent);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            control = memo;
            DBBindField(control, dataset, column);
            break;
        }
        case TCaseFieldType::cftNumeric:
        case TCaseFieldType::cftText: {
            auto* edit = new QLineEdit(parent);
            if (FIELDTYPE == TCaseFieldType::cftNumeric) edit->setValidator(new TNumberValidator(edit));
            control = edit;
            DBBindField(control, dataset, column);
            break;
        }
        case TCaseFieldType::cftImage: break;
        case TCaseFieldType::cftFrame: {
            auto* frame = new QFrame(parent);
            frame->setFrameShape(QFrame::StyledPanel);
            control = frame;
            break;
        }
        case TCaseFieldType::cftFile: {
            auto* edit = new QLineEdit(parent);
            edit->setReadOnly(true);
            control = edit;
            break;
        }
        case TCaseFieldType::cftNoDBText: control = new QLineEdit(parent); break;
        case TCaseFieldType::cftNoDBTime:
            control = new TOvDateTimePicker(TOvDateTimePicker::dtkTime, parent);
            break;
        case TCaseFieldType::cftNoDBDate:
            control = new TOvDateTimePicker(TOvDateTimePicker::dtkDate, parent);
            break;
        case TCaseFieldType::cftNoDBBoolean: control = new QCheckBox(QStringLiteral("SIM"), parent); break;
        case TCaseFieldType::cftNoDBNumeric: {
            auto* spin = new QDoubleSpinBox(parent);
            spin->setRange(-1e15, 1e15);
            control = spin;
            break;
        }
        case TCaseFieldType::cftNoDBMemo: {
            auto* memo = new QPlainTextEdit(parent);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            control = memo;
            break;
        }
        case TCaseFieldType::cftNoDBCombo: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            control = combo;
            break;
        }
        case TCaseFieldType::cftNoDBLookup: control = new QComboBox(parent); break;
        default: break;
        }
        ControlInput = control;
        if (Owner) Owner->DoEvent(GetID(), TCaseEventCode::cevCreateControlInput, cepAfter, this);
        UpdateControlInput();
        if (IsNoDBType(FIELDTYPE)) GetNoDBValue();
    });
}

void TCaseField::UpdateControlInput()
{
    platform::traced([&] {
        QWidget* control = ControlInput;
        if (!control) return;
        if (Owner) Owner->DoEvent(GetID(), TCaseEventCode::cevUpdateControlInput, cepBefore, this);
        TCaseDataObject* data = Owner ? Owner->DataObject() : nullptr;
        TDataSet* dataset = data ? data->WriteDataset() : nullptr;
        TField* column = GetFieldW();
        const int size = column ? DBFieldSize(column) : 0;
        const bool readOnly = ReadOnlyOnScreen();
        if (auto* label = qobject_cast<QLabel*>(ControlLabel.data())) {
            label->setText(DISPLAYNAME + QLatin1Char(':'));
            label->setObjectName(QStringLiteral("lb") + GetID());
            QList<int> flags{ControlTagValue, LabelTagBase};
            if (Has(TCaseFieldOption::cfoRequired)) flags << LabelTagRequired;
            if (readOnly) flags << LabelTagReadOnly;
            SetControlTag(label, sys_maketag(flags));
        }
        control->setObjectName(QStringLiteral("ct") + GetID());
        SetControlTag(control, ControlTagValue);
        const int height = HEIGHT < 1 ? 70 : HEIGHT;
        switch (FIELDTYPE) {
        case TCaseFieldType::cftBoolean:
            if (auto* binder = control->findChild<TCaseBoolBinder*>()) binder->Refresh();
            break;
        case TCaseFieldType::cftTime:
        case TCaseFieldType::cftNoDBTime:
            if (auto* p = Picker(control)) {
                const QString format = EDITFORMAT.toUpper();
                p->setDisplayFormat(format == u"HH:NN" || format == u"HH:MM" ? QStringLiteral("HH:mm")
                                                                            : QStringLiteral("HH:mm:ss"));
            }
            break;
        case TCaseFieldType::cftCombo:
        case TCaseFieldType::cftNoDBCombo:
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                const QString current = combo->currentText();
                combo->blockSignals(true);
                combo->clear();
                combo->addItems(GetComboInputListItens());
                combo->blockSignals(false);
                if (combo->lineEdit()) {
                    if (size > 0) combo->lineEdit()->setMaxLength(size);
                    if (Has(TCaseFieldOption::cfoUpperCase))
                        combo->lineEdit()->setValidator(new TUpperCaseValidator(combo));
                }
                if (FIELDTYPE == TCaseFieldType::cftCombo) {
                    if (auto* binder = DBBinderOf(combo)) binder->Refresh();
                    else DBBindField(combo, dataset, ViewName());
                } else {
                    combo->setEditText(current);
                }
            }
            break;
        case TCaseFieldType::cftLookup:
            if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                edit->setReadOnly(true);
                edit->setText(LookupViewValue());
            } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
                if (LookupGetType()) {
                    UpdateLookupMemory();
                    DBBindLookup(combo, dataset, ViewName(), LookupMemory.get(), QStringLiteral("DAT_KEYFIELD"),
                                 QStringLiteral("DAT_VIEWFIELD"));
                } else {
                    UpdateLookupDataset();
                    DBBindLookup(combo, dataset, ViewName(), LookupQuery.get(), LISTFIELDKEY, LISTFIELDVIEW);
                }
            }
            break;
        case TCaseFieldType::cftNoDBLookup:
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                if (!NoDBLookupMemory) {
                    NoDBLookupMemory = std::make_unique<TMemDataset>();
                    NoDBLookupMemory->FieldDefs().Add(QStringLiteral("DAT_KEYFIELD"), TFieldType::ftString, 100);
                    NoDBLookupMemory->CreateTable();
                    NoDBLookupMemory->Open();
                    NoDBLookupMemory->Append();
                    NoDBLookupMemory->Post();
                }
                if (!LISTFIELDKEY.isEmpty()) {
                    UpdateLookupDataset();
                    DBBindLookup(combo, NoDBLookupMemory.get(), QStringLiteral("DAT_KEYFIELD"), LookupQuery.get(),
                                 LISTFIELDKEY, LISTFIELDVIEW);
                } else {
                    UpdateLookupMemory();
                    DBBindLookup(combo, NoDBLookupMemory.get(), QStringLiteral("DAT_KEYFIELD"), LookupMemory.get(),
                                 QStringLiteral("DAT_KEYFIELD"), QStringLiteral("DAT_VIEWFIELD"));
                }
            }
            break;
        case TCaseFieldType::cftMemo:
        case TCaseFieldType::cftNoDBMemo: control->setMinimumHeight(height); control->resize(control->width(), height); break;
        case TCaseFieldType::cftText:
            if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                // no more than the column keeps (a longer text would be refused at the save)
                if (size > 0 && !Has(TCaseFieldOption::cfoCrypto)) edit->setMaxLength(size);
                if (Has(TCaseFieldOption::cfoUpperCase) && !edit->validator())
                    edit->setValidator(new TUpperCaseValidator(edit));
                edit->setEchoMode(Has(TCaseFieldOption::cfoPassword) ? QLineEdit::Password : QLineEdit::Normal);
            }
            break;
        case TCaseFieldType::cftFrame:
            control->setEnabled(!readOnly);
            if (HEIGHT > 0) control->resize(control->width(), HEIGHT);
            break;
        case TCaseFieldType::cftFile:
            if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                TField* f = GetField();
                edit->setText(!f || f->IsNull() ? QStringLiteral("NENHUM ARQUIVO CARREGADO")
                                                : QStringLiteral("ARQUIVO CARREGADO"));
            }
            break;
        case TCaseFieldType::cftNoDBText:
            if (auto* edit = qobject_cast<QLineEdit*>(control); edit && size > 0) edit->setMaxLength(size);
            break;
        case TCaseFieldType::cftNoDBNumeric:
            if (auto* spin = qobject_cast<QDoubleSpinBox*>(control)) {
                int decimals = 0;
                if (Has(TCaseFieldOption::cfoQuantity)) decimals = 3;
                else if (Has(TCaseFieldOption::cfoCurrency) || Has(TCaseFieldOption::cfoPercent)) decimals = 2;
                else if (column) {
                    const int kind = DBFieldAsType(column);
                    decimals = kind == DBKindFloat || kind == DBKindCurrency || kind == DBKindPercent ? 2 : 0;
                }
                spin->setDecimals(decimals);
            }
            break;
        default: break;
        }
        // Read-only state where the control has one; a read-only control takes no tab stop.
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            // The file edit and the lookup over too many rows only show their text.
            const bool showOnly = FIELDTYPE == TCaseFieldType::cftFile || FIELDTYPE == TCaseFieldType::cftLookup;
            edit->setReadOnly(readOnly || showOnly);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
            memo->setReadOnly(readOnly);
        } else if (auto* p = Picker(control)) {
            p->setReadOnly(readOnly);
        } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(control)) {
            spin->setReadOnly(readOnly);
        } else if (qobject_cast<QComboBox*>(control) || qobject_cast<QCheckBox*>(control)) {
            // No read-only state of their own: they take no input while read-only.
            control->setAttribute(Qt::WA_TransparentForMouseEvents, readOnly);
            if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
                combo->lineEdit()->setReadOnly(readOnly);
            control->setProperty("ReadOnly", readOnly);
        }
        control->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
        if (Owner) Owner->DoEvent(GetID(), TCaseEventCode::cevUpdateControlInput, cepAfter, this);
    });
}

void TCaseField::RefreshInputLookupSql(const QString& sql)
{
    platform::traced([&] {
        if (sql == LISTSQL) return;
        if (Owner) Owner->DoEvent(GetID(), TCaseEventCode::cevRefreshLookupSql, cepBefore, this);
        LISTSQL = sql;
        UpdateControlInput();
        TField* column = GetField();
        if (LookupQuery && column && !column->IsNull() && !LISTFIELDKEY.isEmpty() &&
            !LookupQuery->Locate(LISTFIELDKEY, column->AsVariant())) {
            TDataSet& d = column->DataSet();
            if (!Editing(&d)) d.Edit();
            column->Clear();
        }
        if (Owner) Owner->DoEvent(GetID(), TCaseEventCode::cevRefreshLookupSql, cepAfter, this);
    });
}

bool TCaseField::SetControlInputFocus()
{
    return platform::traced(false, [&] {
        QWidget* control = ControlInput;
        if (!Has(TCaseFieldOption::cfoShowInInput) || !GetActive() || ReadOnlyOnScreen() || !control) return false;
        // Show every page on the way up to the control.
        for (QWidget* w = control; w; w = w->parentWidget()) {
            auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
            if (stack) {
                if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
                else stack->setCurrentWidget(w);
            }
        }
        if (!control->isEnabled() || control->focusPolicy() == Qt::NoFocus) return false;
        QWidget* parent = control->parentWidget();
        if (parent && parent->isEnabled() && parent->focusPolicy() != Qt::NoFocus) parent->setFocus();
        control->setFocus();
        // Scroll the control into view inside its page.
        for (QWidget* w = parent; w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                area->ensureWidgetVisible(control);
                break;
            }
        return true;
    });
}

int TCaseField::GetControlLeft(int width)
{
    if (InputLineBreak || !Owner) return 0;
    int percent = 0;
    for (const auto& f : Owner->Fields) {
        if (f.get() == this) break;
        if (!f->GetActive() || !f->Has(TCaseFieldOption::cfoShowInInput)) continue;
        if (f->InputLine != InputLine || f->GROUP.toUpper() != GROUP.toUpper()) continue;
        percent += f->WINDOWPERCENT == 0 ? 100 : f->WINDOWPERCENT;
    }
    percent = qMin(percent, 100);
    return int(std::lround(width * percent / 100.0));
}

int TCaseField::GetControlWidth(int width) const
{
    const int percent = WINDOWPERCENT == 0 ? 100 : WINDOWPERCENT;
    return qMax(1, int(std::lround(width * percent / 100.0)) - 6);
}

void TCaseField::AddComboItem(const QString& text)
{
    if (FIELDTYPE != TCaseFieldType::cftCombo) return;
    auto* combo = qobject_cast<QComboBox*>(ControlInput.data());
    if (combo && combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) combo->addItem(text);
}

// ---------------------------------------------------------------------------------------------
// No-database values

void TCaseField::GetNoDBValue()
{
    platform::traced([&] {
        if (!ControlInput || FIELDNAME.isEmpty() || !IsNoDBType(FIELDTYPE)) return;
        TField* column = GetFieldW();
        if (!column) return;
        const QString text = column->IsNull() ? QString() : column->AsString();
        QWidget* w = ControlInput;
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            if (m->toPlainText() != text) m->setPlainText(text);
        } else if (auto* p = Picker(w)) {
            p->SetValue(column->IsNull() || text.trimmed().isEmpty() ? QDateTime() : column->AsDateTime());
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            b->setChecked(text == GetBoolFormatItem(1));
        } else if (auto* s = qobject_cast<QDoubleSpinBox*>(w)) {
            double value = 0;
            if (!platform::TryStrToFloat(text, value)) value = column->IsNull() ? 0 : column->AsFloat();
            s->setValue(value);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (FIELDTYPE == TCaseFieldType::cftNoDBLookup && NoDBLookupMemory) {
                NoDBLookupMemory->First();
                NoDBLookupMemory->Edit();
                NoDBLookupMemory->FieldByName(QStringLiteral("DAT_KEYFIELD")).SetAsString(text);
                NoDBLookupMemory->Post();
            } else {
                c->setEditText(text);
                c->setCurrentIndex(c->findText(text));
            }
        }
    });
}

void TCaseField::SetNoDBValue()
{
    platform::traced([&] {
        if (!ControlInput || FIELDNAME.isEmpty() || !IsNoDBType(FIELDTYPE)) return;
        TField* column = GetFieldW();
        if (!column || !Editing(&column->DataSet())) return;
        QWidget* w = ControlInput;
        if (auto* p = Picker(w)) {
            const QDateTime value = p->Value();
            if (!value.isValid()) column->Clear();
            else if (FIELDTYPE == TCaseFieldType::cftNoDBTime) column->SetAsTime(value.time());
            else column->SetAsDate(value.date());
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            column->SetAsString(GetBoolFormatItem(b->isChecked() ? 1 : 0));
        } else if (auto* s = qobject_cast<QDoubleSpinBox*>(w)) {
            column->SetAsString(platform::FloatToStr(s->value()));
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            if (m->toPlainText().isEmpty()) column->Clear();
            else column->SetAsString(m->toPlainText());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->text().isEmpty()) column->Clear();
            else column->SetAsString(e->text());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (FIELDTYPE == TCaseFieldType::cftNoDBLookup) {
                const QString key = c->currentIndex() >= 0 ? c->currentData().toString() : QString();
                if (key.isEmpty()) column->Clear();
                else column->SetAsString(key);
            } else if (c->currentText().isEmpty()) {
                column->Clear();
            } else {
                column->SetAsString(c->currentText());
            }
        }
    });
}

bool TCaseField::OpenLookupDataset()
{
    return platform::traced(false, [&] {
        if (!LookupCase) return false;
        LookupCase->Start();
        if (!LookupCase->DataObject()) LookupCase->CreateDataset();
        TCaseDataObject* data = LookupCase->DataObject();
        if (!data) return false;
        if (data->Active()) data->Close();
        if (IsEmpty()) return false;
        TField* column = GetField();
        if (!column) return false;
        LookupCase->OpenDataset(QStringLiteral("WHERE ") + LISTFIELDKEY + QStringLiteral(" = ") + ValueLiteral(column));
        return true;
    });
}

// ---------------------------------------------------------------------------------------------
// Search controls

QString TCaseField::SearchColumn() const
{
    return TABLENAME + QLatin1Char('.') + FIELDNAME;
}

bool TCaseField::SearchQuoted() const
{
    TField* column = GetField();
    if (column) return DBFieldAsQuoted(column);
    // Without an open dataset the column's kind is unknown: texts are the safe reading.
    return FIELDTYPE != TCaseFieldType::cftNumeric;
}

void TCaseField::CreateControlSearch(QWidget* parent)
{
    platform::traced([&] {
        if (!parent || ControlSearch || !GetActive()) return;
        const QString id = GetID();
        auto name = [&](QWidget* w, const QString& prefix) {
            if (w) w->setObjectName(prefix + id);
        };
        switch (FIELDTYPE) {
        case TCaseFieldType::cftBoolean: {
            auto* all = new QRadioButton(QStringLiteral("TUDO"), parent);
            auto* yes = new QRadioButton(QStringLiteral("SIM"), parent);
            auto* no = new QRadioButton(QStringLiteral("NÃO"), parent);
            auto* group = new QButtonGroup(all);
            group->addButton(all, 0);
            group->addButton(yes, 1);
            group->addButton(no, 2);
            all->setChecked(true);
            yes->setEnabled(!GetBoolFormatItem(1).isEmpty());
            no->setEnabled(!GetBoolFormatItem(0).isEmpty());
            if (GetBoolFormatItem(2) == GetBoolFormatItem(1)) yes->setChecked(true);
            else if (GetBoolFormatItem(2) == GetBoolFormatItem(0)) no->setChecked(true);
            ControlSearch = all;
            ControlSearchFrom = yes;
            ControlSearchTo = no;
            break;
        }
        case TCaseFieldType::cftDate: {
            auto* periods = new QComboBox(parent);
            periods->addItems(CaseSearchPeriods());
            periods->setMaxVisibleItems(18);
            periods->setCurrentIndex(0);
            auto* from = new TOvDateTimePicker(TOvDateTimePicker::dtkDate, parent);
            auto* to = new TOvDateTimePicker(TOvDateTimePicker::dtkDate, parent);
            from->setEnabled(false);
            to->setEnabled(false);
            QPointer<TOvDateTimePicker> pf(from), pt(to);
            QObject::connect(periods, &QComboBox::currentIndexChanged, periods, [pf, pt](int index) {
                if (!pf || !pt) return;
                QDateTime a = pf->Value(), b = pt->Value();
                CaseSearchPeriodDates(index, QDate::currentDate(), a, b);
                pf->SetValue(a);
                pt->SetValue(b);
                const bool other = index == 16;
                pf->setEnabled(other);
                pt->setEnabled(other);
            });
            ControlSearch = periods;
            ControlSearchFrom = from;
            ControlSearchTo = to;
            break;
        }
        case TCaseFieldType::cftCombo: {
            auto* combo = new QComboBox(parent);
            QStringList items = LISTITEMS;
            if (items.isEmpty()) {
                if (TCaseManager* manager = OwnerManager()) {
                    auto query = manager->OpenQuery(QStringLiteral("SELECT DISTINCT ") + FIELDNAME +
                                                    QStringLiteral(" FROM ") + TABLENAME);
                    if (query && query->FieldCount() > 0)
                        for (query->First(); !query->Eof(); query->Next()) items << query->Fields()[0].AsString();
                }
            }
            combo->addItems(items);
            combo->setEditable(Has(TCaseFieldOption::cfoListEditable));
            if (combo->lineEdit() && Has(TCaseFieldOption::cfoUpperCase))
                combo->lineEdit()->setValidator(new TUpperCaseValidator(combo));
            combo->setCurrentIndex(SearchValue.isValid() ? combo->findText(SearchValue.toString()) : -1);
            ControlSearch = combo;
            break;
        }
        case TCaseFieldType::cftLookup:
        case TCaseFieldType::cftSearchOptions:
            if (FIELDTYPE == TCaseFieldType::cftLookup && !LISTFIELDKEY.isEmpty()) {
                auto* edit = new QLineEdit(parent);
                if (Has(TCaseFieldOption::cfoUpperCase)) edit->setValidator(new TUpperCaseValidator(edit));
                ControlSearch = edit;
            } else {
                UpdateLookupMemory();
                auto* combo = new QComboBox(parent);
                if (LookupMemory && LookupMemory->Active()) {
                    TField& key = LookupMemory->FieldByName(QStringLiteral("DAT_KEYFIELD"));
                    TField& view = LookupMemory->FieldByName(QStringLiteral("DAT_VIEWFIELD"));
                    for (LookupMemory->First(); !LookupMemory->Eof(); LookupMemory->Next())
                        combo->addItem(view.AsString(), key.AsString());
                }
                combo->setCurrentIndex(SearchValue.isValid() ? combo->findText(SearchValue.toString()) : -1);
                ControlSearch = combo;
                name(combo, QStringLiteral("ct"));
                UpdateControlSearch(true);
                return;
            }
            break;
        case TCaseFieldType::cftMemo:
        case TCaseFieldType::cftText:
        case TCaseFieldType::cftSearchSQL: {
            auto* edit = new QLineEdit(parent);
            if (FIELDTYPE != TCaseFieldType::cftMemo) {
                if (Has(TCaseFieldOption::cfoUpperCase)) edit->setValidator(new TUpperCaseValidator(edit));
                if (Has(TCaseFieldOption::cfoPassword)) edit->setEchoMode(QLineEdit::Password);
            }
            ControlSearch = edit;
            break;
        }
        case TCaseFieldType::cftNumeric: {
            const int decimals = SearchDecimals(GetField());
            auto make = [&] {
                auto* spin = new QDoubleSpinBox(parent);
                spin->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil)); // decimal comma, as typed
                spin->setRange(-1e15, 1e15);
                spin->setDecimals(decimals);
                spin->setValue(0);
                return spin;
            };
            ControlSearch = make();
            ControlSearchFrom = make();
            break;
        }
        case TCaseFieldType::cftTime: {
            auto* from = new TOvDateTimePicker(TOvDateTimePicker::dtkTime, parent);
            auto* to = new TOvDateTimePicker(TOvDateTimePicker::dtkTime, parent);
            from->SetEmpty();
            to->SetEmpty();
            ControlSearch = from;
            ControlSearchFrom = to;
            break;
        }
        default: return;
        }
        name(ControlSearch, QStringLiteral("ct1_"));
        name(ControlSearchFrom, QStringLiteral("ct2_"));
        name(ControlSearchTo, QStringLiteral("ct3_"));
        UpdateControlSearch(true);
    });
}

void TCaseField::UpdateControlSearch(bool keepWidth)
{
    for (QWidget* w : {ControlSearch.data(), ControlSearchFrom.data(), ControlSearchTo.data()}) {
        if (!w) continue;
        SetControlTag(w, ControlTagValue);
        if (!keepWidth) w->resize(GetWidth(), w->height());
    }
}

void TCaseField::ClearControlSearch()
{
    for (QWidget* w : {ControlSearch.data(), ControlSearchFrom.data(), ControlSearchTo.data()}) {
        if (!w) continue;
        if (auto* r = qobject_cast<QRadioButton*>(w)) {
            if (r->text() == u"TUDO") r->setChecked(true);
        } else if (auto* p = Picker(w)) {
            p->SetEmpty();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->setCurrentIndex(FIELDTYPE == TCaseFieldType::cftDate ? 0 : -1);
            if (c->isEditable()) c->setEditText(QString());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->clear();
        } else if (auto* s = qobject_cast<QDoubleSpinBox*>(w)) {
            s->setValue(0);
        }
    }
}

QString TCaseField::BoolItemCondition(const QString& item) const
{
    if (FIELDNAME.isEmpty()) return item;
    const QString col = SearchColumn();
    const QString upper = item.toUpper();
    if (item == u"NULL") return col + QStringLiteral(" IS NULL");
    if (item == u"NOT NULL") return col + QStringLiteral(" IS NOT NULL");
    if (upper.contains(QStringLiteral("NULL"))) return col + QLatin1Char(' ') + item;
    for (const char* op : {"<", ">", "=", "LIKE", "IN", "CONTAINING"})
        if (upper.contains(QLatin1String(op))) return col + QLatin1Char(' ') + item;
    return col + QStringLiteral(" = ") + (SearchQuoted() ? DBQuotedStr(item) : item);
}

QString TCaseField::GetSearchWhere()
{
    return platform::traced(QString(), [&]() -> QString {
        if (!ControlSearch) return QString();
        const QString col = SearchColumn();
        switch (FIELDTYPE) {
        case TCaseFieldType::cftBoolean: {
            auto* yes = qobject_cast<QRadioButton*>(ControlSearchFrom.data());
            auto* no = qobject_cast<QRadioButton*>(ControlSearchTo.data());
            SearchValue = yes && yes->isChecked() ? 1 : (no && no->isChecked() ? 2 : 0);
            if (yes && yes->isChecked()) return BoolItemCondition(GetBoolFormatItem(1));
            if (no && no->isChecked()) return BoolItemCondition(GetBoolFormatItem(0));
            return QString();
        }
        case TCaseFieldType::cftDate:
        case TCaseFieldType::cftTime: {
            auto* from = Picker(FIELDTYPE == TCaseFieldType::cftDate ? ControlSearchFrom.data() : ControlSearch.data());
            auto* to = Picker(FIELDTYPE == TCaseFieldType::cftDate ? ControlSearchTo.data() : ControlSearchFrom.data());
            const QDateTime a = from ? from->Value() : QDateTime();
            const QDateTime b = to ? to->Value() : QDateTime();
            SearchValue = a;
            SearchValueTo = b;
            const int dbType = OwnerManager() ? OwnerManager()->GetDatabaseType() : 0;
            auto literal = [&](const QDateTime& v) -> QString {
                if (FIELDTYPE == TCaseFieldType::cftDate) return DateLiteral(v.date(), dbType);
                return QLatin1Char('\'') + v.time().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char('\'');
            };
            QString result;
            if (a.isValid()) result = col + QStringLiteral(" >= ") + literal(a);
            if (b.isValid())
                result += (result.isEmpty() ? QString() : QStringLiteral(" AND ")) + col + QStringLiteral(" <= ") +
                          literal(b);
            return result;
        }
        case TCaseFieldType::cftCombo: {
            auto* combo = qobject_cast<QComboBox*>(ControlSearch.data());
            const QString text = combo ? combo->currentText() : QString();
            SearchValue = text;
            if (!combo || (combo->currentIndex() < 0 && text.isEmpty()) || text.isEmpty()) return QString();
            return col + QStringLiteral(" = ") + DBQuotedStr(text);
        }
        case TCaseFieldType::cftLookup:
        case TCaseFieldType::cftSearchOptions: {
            if (auto* edit = qobject_cast<QLineEdit*>(ControlSearch.data())) {
                SearchValue = edit->text();
                if (edit->text().isEmpty()) return QString();
                return CaseLikeContains(LISTTABLENAME + QLatin1Char('.') + LISTFIELDVIEW, edit->text(),
                                        OwnerManager() ? OwnerManager()->GetDatabaseType() : 0);
            }
            auto* combo = qobject_cast<QComboBox*>(ControlSearch.data());
            if (!combo || combo->currentIndex() < 0) {
                SearchValue = QVariant();
                return QString();
            }
            SearchValue = combo->currentText();
            QString key = combo->currentData().toString();
            if (key.isEmpty()) return QString();
            if (FIELDTYPE == TCaseFieldType::cftSearchOptions) {
                key.replace(QStringLiteral("#MENOR#"), QStringLiteral("<"), Qt::CaseInsensitive);
                key.replace(QStringLiteral("#MAIOR#"), QStringLiteral(">"), Qt::CaseInsensitive);
                return key;
            }
            return col + QStringLiteral(" = ") + (SearchQuoted() ? DBQuotedStr(key) : key);
        }
        case TCaseFieldType::cftMemo:
        case TCaseFieldType::cftText: {
            auto* edit = qobject_cast<QLineEdit*>(ControlSearch.data());
            const QString text = edit ? edit->text() : QString();
            SearchValue = text;
            if (text.isEmpty()) return QString();
            return sql_desmebra(col, text, false);
        }
        case TCaseFieldType::cftNumeric: {
            auto* from = qobject_cast<QDoubleSpinBox*>(ControlSearch.data());
            auto* to = qobject_cast<QDoubleSpinBox*>(ControlSearchFrom.data());
            const double a = from ? from->value() : 0;
            const double b = to ? to->value() : 0;
            SearchValue = a;
            SearchValueTo = b;
            QString result;
            if (a != 0) result = col + QStringLiteral(" >= ") + PlainNumber(a);
            if (b != 0)
                result += (result.isEmpty() ? QString() : QStringLiteral(" AND ")) + col + QStringLiteral(" <= ") +
                          PlainNumber(b);
            return result;
        }
        case TCaseFieldType::cftSearchSQL: {
            auto* edit = qobject_cast<QLineEdit*>(ControlSearch.data());
            const QString text = edit ? edit->text() : QString();
            SearchValue = text;
            if (text.isEmpty()) return QString();
            return ReplaceSearchMarker(SEARCHSQL, text);
        }
        default: return QString();
        }
    });
}

QString TCaseField::GetSearchDescription()
{
    return platform::traced(QString(), [&]() -> QString {
        if (!ControlSearch) return QString();
        const QString& dn = DISPLAYNAME;
        switch (FIELDTYPE) {
        case TCaseFieldType::cftBoolean: {
            auto* all = qobject_cast<QRadioButton*>(ControlSearch.data());
            if (!all || all->isChecked()) return QString();
            auto* yes = qobject_cast<QRadioButton*>(ControlSearchFrom.data());
            auto* no = qobject_cast<QRadioButton*>(ControlSearchTo.data());
            QRadioButton* chosen = yes && yes->isChecked() ? yes : no;
            if (!chosen || !chosen->isChecked()) return QString();
            const QString item = GetBoolFormatItem(chosen == yes ? 1 : 0);
            QString text;
            if (item == u"NULL") text = dn + QStringLiteral(" ESTÁ VAZIO");
            else if (item == u"NOT NULL") text = dn + QStringLiteral(" NÃO ESTÁ VAZIO");
            else text = dn + QStringLiteral(" = ") + chosen->text();
            if (const qsizetype i = text.indexOf(QStringLiteral("LIKE")); i >= 0) text.replace(i, 4, QStringLiteral("contém"));
            if (const qsizetype i = text.indexOf(QStringLiteral("NOT")); i >= 0) text.replace(i, 3, QStringLiteral("não"));
            return text;
        }
        case TCaseFieldType::cftDate:
        case TCaseFieldType::cftTime: {
            auto* from = Picker(FIELDTYPE == TCaseFieldType::cftDate ? ControlSearchFrom.data() : ControlSearch.data());
            auto* to = Picker(FIELDTYPE == TCaseFieldType::cftDate ? ControlSearchTo.data() : ControlSearchFrom.data());
            const QDateTime a = from ? from->Value() : QDateTime();
            const QDateTime b = to ? to->Value() : QDateTime();
            auto text = [&](const QDateTime& v) -> QString {
                return FIELDTYPE == TCaseFieldType::cftDate ? v.date().toString(QStringLiteral("dd/MM/yyyy"))
                                                            : v.time().toString(QStringLiteral("HH:mm:ss"));
            };
            QString result;
            if (a.isValid()) result = dn + QStringLiteral(" >= ") + text(a);
            if (b.isValid())
                result += (result.isEmpty() ? QString() : QStringLiteral(" E ")) + dn + QStringLiteral(" <= ") + text(b);
            return result;
        }
        case TCaseFieldType::cftCombo: {
            auto* combo = qobject_cast<QComboBox*>(ControlSearch.data());
            const QString text = combo ? combo->currentText() : QString();
            if (text.isEmpty() || text.toUpper() == u"TUDO") return QString();
            return dn + QStringLiteral(" = ") + text;
        }
        case TCaseFieldType::cftLookup:
        case TCaseFieldType::cftSearchOptions: {
            if (auto* edit = qobject_cast<QLineEdit*>(ControlSearch.data())) {
                if (edit->text().isEmpty()) return QString();
                return dn + QStringLiteral(" CONTÉM ") + DBQuotedStr(edit->text());
            }
            auto* combo = qobject_cast<QComboBox*>(ControlSearch.data());
            if (!combo || combo->currentIndex() < 0 || combo->currentData().toString().isEmpty()) return QString();
            return dn + QStringLiteral(" = ") + DBQuotedStr(combo->currentText());
        }
        case TCaseFieldType::cftMemo:
        case TCaseFieldType::cftText: {
            auto* edit = qobject_cast<QLineEdit*>(ControlSearch.data());
            if (!edit || edit->text().isEmpty()) return QString();
            return dn + QStringLiteral(" CONTÉM ") + edit->text();
        }
        case TCaseFieldType::cftNumeric: {
            auto* from = qobject_cast<QDoubleSpinBox*>(ControlSearch.data());
            auto* to = qobject_cast<QDoubleSpinBox*>(ControlSearchFrom.data());
            const double a = from ? from->value() : 0;
            const double b = to ? to->value() : 0;
            QString result;
            if (a != 0) result = dn + QStringLiteral(" >= ") + LocalNumber(a);
            if (b != 0)
                result += (result.isEmpty() ? QString() : QStringLiteral(" E ")) + dn + QStringLiteral(" <= ") +
                          LocalNumber(b);
            return result;
        }
        case TCaseFieldType::cftSearchSQL: {
            auto* edit = qobject_cast<QLineEdit*>(ControlSearch.data());
            if (!edit || edit->text().isEmpty()) return QString();
            return dn + QStringLiteral(" É OU CONTÉM ") + edit->text();
        }
        default: return QString();
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Help text

QString TCaseField::GetHint() const
{
    return platform::traced(QString(), [&] {
        QString hint = HINT;
        hint.replace(QStringLiteral("[FORMNAME]"), Owner ? Owner->FORMNAME : QString(), Qt::CaseInsensitive);
        if (!hint.isEmpty() && !hint.endsWith(u'.')) hint += u'.';
        using O = TCaseFieldOption;
        const std::pair<O, const char*> options[] = {
            {O::cfoReplaceFlags,
             " Você pode usar o valor de outros campos neste incluindo o nome do campo entre colchetes, exemplo: "
             "[NOME_CAMPO]. Para saber os nomes dos campos em MAIS no topo da tela, e em GERAR RELATÓRIO COM "
             "DOCUMENTAÇÃO DOS CAMPOS."},
            {O::cfoCrypto, " O conteúdo deste campo é salvo de forma criptografada na base de dados, por isso ocupa "
                           "mais espaço que o digitado."},
            {O::cfoAutoIncrement, " Caso esteja em branco ao salvar o valor deste campo é preenchido com um número "
                                  "incrementado automaticamente. desde que inferior a 999999."},
            {O::cfoCreateUUID,
             " O valor deste campo é um UUID gerado automaticamente pelo software quando adiciona um novo registro."},
            {O::cfoCEP, " Informe apenas os números, o software aplica a máscara de cep automaticamente."},
            {O::cfoCnpjCpf, " Informe apenas os números, o software aplica a máscara de cpf ou cnpj automaticamente."},
            {O::cfoGTIN, " Informe apenas os números."},
            {O::cfoFone, " Informe apenas os números, apenas 1 telefone, o software aplica a máscara de telefone "
                         "automaticamente."},
            {O::cfoRequired, " Este campo deve ser preenchido obrigatoriamente."},
            {O::cfoShowButton, " Tecle INSERT para acionar o botão ao lado do campo."},
            {O::cfoReadOnly, " Este campo não pode ser alterado no cadastro, somente para visualização."},
        };
        for (const auto& [option, text] : options)
            if (Has(option)) hint += QString::fromUtf8(text);
        TField* column = GetField();
        const QString size = QString::number(column ? column->Size() : 0);
        switch (FIELDTYPE) {
        case TCaseFieldType::cftDate:
            hint += QStringLiteral(" Pressione \"T\" para data atual, \"N\" ou \"DEL\" para limpar, ou use as setas "
                                   "para navegar e incrementar ou reduzir dias, meses ou anos. Também pode "
                                   "pressionar \"F\" para ver os feriados do mês ou \"A\" para ver os do ano todo.");
            break;
        case TCaseFieldType::cftCombo:
            hint += QStringLiteral(" Este campo permite até ") + size +
                    QStringLiteral(" caracteres (incluindo espaços). Pressione \"DEL\" para limpar.");
            break;
        case TCaseFieldType::cftLookup:
            if (!LISTFIELDKEY.isEmpty())
                hint += QStringLiteral(" Pressione \"DEL\" para limpar, \"INSERT\" para inserir, \"F3\" para alterar "
                                       "ou \"+\" para localizar um ") +
                        DISPLAYNAME + QLatin1Char('.');
            break;
        case TCaseFieldType::cftText:
            hint += QStringLiteral(" Este campo permite até ") + size + QStringLiteral(" caracteres (incluindo espaços).");
            break;
        case TCaseFieldType::cftTime:
            hint += QStringLiteral(" Pressione \"T\" para data atual, \"N\" ou \"DEL\" para limpar, ou use as setas "
                                   "para navegar e incrementar ou reduzir horas, minutos ou segundos.");
            break;
        default: break;
        }
        return hint;
    });
}

QString TCaseField::GetDocumentation()
{
    auto quoted = [](const QString& text) -> QString { return QLatin1Char('"') + text + QLatin1Char('"'); };
    QString doc;
    switch (FIELDTYPE) {
    case TCaseFieldType::cftBoolean:
        doc = QStringLiteral("Quando está marcado (verdadeiro) grava o valor ") + GetBoolFormatItem(1) +
              QStringLiteral(" no banco de dados, e quando está desmarcado (falso) grava o valor ") +
              GetBoolFormatItem(0) + QLatin1Char('.');
        break;
    case TCaseFieldType::cftCombo: {
        doc = QStringLiteral("A lista pode assumir os valores ");
        if (!LISTITEMS.isEmpty()) {
            QStringList items;
            for (const QString& item : LISTITEMS) items << quoted(item);
            doc += items.join(QStringLiteral(", "));
        } else {
            const QString column = LISTFIELDVIEW.isEmpty() ? FIELDNAME : LISTFIELDVIEW;
            const QString table = LISTTABLENAME.isEmpty() ? TABLENAME : LISTTABLENAME;
            if (column == FIELDNAME && table == TABLENAME) doc += QStringLiteral("digitados no próprio campo anteriormente: ");
            else doc += QStringLiteral("informados no campo ") + column + QStringLiteral(" da tabela ") + table + QStringLiteral(": ");
            doc += GetComboInputListItens().join(QStringLiteral(", "));
        }
        doc += QLatin1Char('.');
        break;
    }
    case TCaseFieldType::cftLookup:
        doc = QStringLiteral("A lista pode assumir os valores ");
        if (!LookupGetType()) {
            TCaseField* view = LookupCase ? LookupCase->FieldByName(LISTFIELDVIEW) : nullptr;
            if (view && view->FIELDNAME == LISTFIELDVIEW)
                doc += QStringLiteral("do campo ") + quoted(view->DISPLAYNAME) + QStringLiteral(" do módulo ") +
                       quoted(QStringLiteral("Controle de ") + LookupCase->FORMNAME) + QStringLiteral(". ");
            else
                doc += QStringLiteral("do campo ") + LISTFIELDVIEW + QStringLiteral(" da tabela ") + LISTTABLENAME;
            doc += QStringLiteral(" Internamente ele armazena o valor do campo ") + LISTFIELDKEY +
                   QStringLiteral(" da tabela ") + LISTTABLENAME + QStringLiteral(". ");
        } else {
            QStringList pairs;
            for (int i = 0; i < LISTVALUES.size(); ++i) {
                if (i >= LISTITEMS.size())
                    throw platform::Exception(QStringLiteral("Há um provável erro na estrutura do sistema. Campo ") +
                                              DISPLAYNAME + QStringLiteral(", o item ") + LISTVALUES[i] +
                                              QStringLiteral(" não foi encontrado!"));
                pairs << quoted(LISTVALUES[i]) + QStringLiteral(" - ") + quoted(LISTITEMS[i]);
            }
            doc += QStringLiteral(" (VALOR - ITEM NA LISTA): ") + pairs.join(QStringLiteral(", "));
        }
        doc += QLatin1Char('.');
        break;
    default: break;
    }
    if (!DEFAULTVALUE.isEmpty()) {
        // Words of the default that stand for the moment of the save, read as a phrase once.
        static const QRegularExpression words(
            QStringLiteral("\\b(current_date|current_time|date|data|hoje|time|hora)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        QString value;
        qsizetype last = 0;
        for (auto it = words.globalMatch(DEFAULTVALUE); it.hasNext();) {
            const auto m = it.next();
            value += DEFAULTVALUE.mid(last, m.capturedStart() - last);
            const QString w = m.captured(1).toLower();
            value += w == u"current_time" || w == u"time" || w == u"hora" ? QStringLiteral("hora atual")
                                                                         : QStringLiteral("data atual");
            last = m.capturedEnd();
        }
        value += DEFAULTVALUE.mid(last);
        doc += QStringLiteral(" O valor padrão deste campo é ") + quoted(value) + QLatin1Char('.');
    }
    return doc;
}

} // namespace ordavo
