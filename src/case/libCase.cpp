// The case object: registry, start, items, events and the dataset hooks of its fields.
#include "case/libCase.h"

#include "case/formCaseInput.h"
#include "case/formCaseSearch.h"
#include "case/libCaseDashboard.h"
#include "case/libCaseFile.h"

#include "core/libDB.h"
#include "core/libDBManager.h"
#include "core/libDBSecret.h"
#include "core/libcalc.h"
#include "core/libcrypt.h"
#include "core/libfiles.h"
#include "core/liblog.h"
#include "core/libsystem.h"
#include "core/libtext.h"
#include "doda/common/DODaValidador.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "ui/libDialogs.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>

namespace ordavo {

using platform::data::TDataSet;
using platform::data::TDataSetState;
using platform::data::TField;

QString DisplayModeText;
QString DisplayModeCompact;
QString DisplayModeIgnoreForms;
bool ClearSearchFields = false;
bool DashBoardDisabled = false;
bool ExportBlocked = false;
int LookupLimit = 4000;

int EffectiveLookupLimit()
{
    return LookupLimit < 1 ? 4000 : LookupLimit;
}

std::vector<std::unique_ptr<TCaseListItem>>& CaseRegistry()
{
    static std::vector<std::unique_ptr<TCaseListItem>> registry;
    return registry;
}

// ---------------------------------------------------------------------------------------------
// TCaseDataObject

bool TCaseDataObject::Active() const
{
    TDataSet* r = ReadDataset();
    return r && r->Active();
}

bool TCaseDataObject::Editing() const
{
    TDataSet* w = WriteDataset();
    return State() == 1 && w &&
           (w->State() == TDataSetState::dsEdit || w->State() == TDataSetState::dsInsert);
}

bool TCaseDataObject::Inserting() const
{
    TDataSet* w = WriteDataset();
    return State() == 1 && w && w->State() == TDataSetState::dsInsert;
}

TDataSet* TCaseDataObject::Dataset() const
{
    return Editing() ? WriteDataset() : ReadDataset();
}

TField* TCaseDataObject::FieldByName(const QString& name) const
{
    TDataSet* d = Dataset();
    return d ? d->FindField(name) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Items

void TCaseGridColor::ClearCondition()
{
    for (int i = 0; i < 10; ++i) {
        ConditionField[i].clear();
        ConditionValue[i].clear();
        ConditionOperator[i].clear();
        ConditionConnective[i].clear();
    }
    ConditionParsed = false;
}

// ---------------------------------------------------------------------------------------------
// TCaseForm: life

TCaseForm::TCaseForm()
{
    platform::traced([&] {
        auto item = std::make_unique<TCaseListItem>();
        item->Case = this;
        CaseRegistry().push_back(std::move(item));
    });
}

TCaseForm::~TCaseForm()
{
    platform::traced([&] {
        auto& registry = CaseRegistry();
        auto it = std::find_if(registry.begin(), registry.end(), [this](const auto& e) { return e->Case == this; });
        if (it != registry.end()) registry.erase(it);
        // The edit screen goes first: its controls are the fields' and its frames use the datasets.
        FInputHolder.reset();
        FSearchHolder.reset();
        FDataObject.reset();
        ClearLists();
    });
}

void TCaseForm::ReleaseScreens()
{
    // In the order of the destructor: the edit screen first.
    FInputHolder.reset();
    FSearchHolder.reset();
}

void CaseReleaseScreens()
{
    auto& registry = CaseRegistry();
    for (std::size_t i = registry.size(); i > 0; --i)
        if (i <= registry.size() && registry[i - 1]->Case) registry[i - 1]->Case->ReleaseScreens();
}

TCaseFormSearch* TCaseForm::GetSearchHolder()
{
    if (!FSearchHolder) FSearchHolder = std::make_unique<TCaseFormSearch>(*this);
    return FSearchHolder.get();
}

void TCaseForm::SetDataObject(std::unique_ptr<TCaseDataObject> dataObject)
{
    FDataObject = std::move(dataObject);
}

void TCaseForm::Start()
{
    if (Started || Starting) return;
    platform::traced([&] {
        {
            // Set before the first event, so that a handler starting the case again does not
            // start it over.
            Starting = true;
            struct Guard {
                bool& flag;
                ~Guard() { flag = false; }
            } guard{Starting};
            DoEvent(ID, TCaseEventCode::cevStart, cepBefore, this);
            Load();
            CreateDataset();
        }
        Started = true;
        DoEvent(ID, TCaseEventCode::cevStart, cepAfter, this);
    });
}

void TCaseForm::ClearLists()
{
    Actions.clear();
    Deletes.clear();
    Fields.clear();
    GridColors.clear();
    Reports.clear();
    Searches.clear();
    Subdetails.clear();
    KeyFieldCache = nullptr;
    if (DashBoard) DashBoard->Clear();
}

// ---------------------------------------------------------------------------------------------
// Events

namespace {
int ProgressBit(TCaseEventCode code)
{
    switch (code) {
    case TCaseEventCode::cevView: return 1;
    case TCaseEventCode::cevInput: return 2;
    case TCaseEventCode::cevInsert: return 4;
    case TCaseEventCode::cevEdit: return 8;
    case TCaseEventCode::cevSave: return 32;
    case TCaseEventCode::cevReport: return 64;
    case TCaseEventCode::cevAction: return 128;
    case TCaseEventCode::cevSearch: return 256;
    default: return 0;
    }
}
} // namespace

void TCaseForm::DoEvent(const QString& name, TCaseEventCode code, int phase, TCaseObject* obj)
{
    if (phase == cepBefore &&
        (code == TCaseEventCode::cevView || code == TCaseEventCode::cevInput || code == TCaseEventCode::cevReport))
        LoadPersonalConfig();
    const int bit = ProgressBit(code);
    // The bit this call sets, so that a handler refusing the operation does not leave it set.
    const int added = phase == cepBefore ? bit & ~InProgress : 0;
    if (phase == cepBefore) InProgress |= bit;
    else if (phase == cepAfter) InProgress &= ~bit;
    if (!OnEvent) return;
    try {
        OnEvent(*this, name, code, phase, obj);
    } catch (...) {
        InProgress &= ~added;
        throw;
    }
}

// ---------------------------------------------------------------------------------------------
// Dataset

void TCaseForm::UpdateFieldFormats()
{
    platform::traced([&] {
        if (!FDataObject) return;
        for (const auto& f : Fields) {
            for (TField* column : {f->GetFieldR(), f->GetFieldW()}) {
                if (!column) continue;
                if (f->Has(TCaseFieldOption::cfoCurrency)) {
                    DBSetFieldCurrency(column, true);
                    continue;
                }
                const bool numeric = f->FIELDTYPE == TCaseFieldType::cftNumeric;
                QString display = f->DISPLAYFORMAT;
                if (display.isEmpty() && f->Has(TCaseFieldOption::cfoPercent)) display = QStringLiteral(",0.##%");
                if (display.isEmpty() && numeric) display = QStringLiteral(",0.######");
                QString edit = f->EDITFORMAT;
                if (edit.isEmpty() && f->Has(TCaseFieldOption::cfoPercent)) edit = QStringLiteral(",0.######%");
                if (edit.isEmpty() && numeric) edit = QStringLiteral(",0.######");
                DBSetFieldDisplayFormat(column, display);
                DBSetFieldEditFormat(column, edit);
            }
        }
    });
}

void TCaseForm::UpdateFieldEvents()
{
    platform::traced([&] {
        if (!FDataObject) return;
        for (const auto& f : Fields) {
            for (TField* column : {f->GetFieldR(), f->GetFieldW()}) {
                if (!column) continue;
                f->BindColumn(column);
                column->Required = false;
            }
        }
    });
}

void TCaseForm::CaptureOldValues(bool clear)
{
    platform::traced([&] {
        for (const auto& f : Fields) {
            if (clear) {
                f->OldValue.clear();
                continue;
            }
            TField* column = f->GetField();
            f->OldValue = (column && !column->IsNull()) ? column->Text() : QString();
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Items

namespace {
template <class T>
T* AddItem(std::vector<std::unique_ptr<T>>& list, TCaseForm* owner)
{
    auto item = std::make_unique<T>();
    item->Owner = owner;
    item->Active = true;
    list.push_back(std::move(item));
    return list.back().get();
}

template <class T>
int IndexOfID(const std::vector<std::unique_ptr<T>>& list, const QString& id)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->ID == id) return int(i);
    return -1;
}
} // namespace

TCaseAction* TCaseForm::AddAction() { return AddItem(Actions, this); }
TCaseDelete* TCaseForm::AddDelete() { return AddItem(Deletes, this); }
TCaseGridColor* TCaseForm::AddGridColor() { return AddItem(GridColors, this); }
TCaseReport* TCaseForm::AddReport() { return AddItem(Reports, this); }
TCaseSearch* TCaseForm::AddSearch() { return AddItem(Searches, this); }

TCaseField* TCaseForm::AddField()
{
    TCaseField* f = AddItem(Fields, this);
    f->SetActive(true);
    return f;
}

TCaseSubdetail* TCaseForm::AddSubdetail(TCaseForm* subCase)
{
    TCaseSubdetail* item = AddItem(Subdetails, this);
    if (subCase) {
        if (!subCase->Started) subCase->Start();
        subCase->Master = this;
        item->SubCase = subCase;
    }
    return item;
}

TCaseField* TCaseForm::FieldByName(const QString& name)
{
    return platform::traced(static_cast<TCaseField*>(nullptr), [&]() -> TCaseField* {
        if (!Started) Start();
        if (name.isEmpty()) return nullptr;
        for (const auto& f : Fields)
            if (f->FIELDNAME == name || f->FIELDNAMEVIEW == name) return f.get();
        return nullptr;
    });
}

int TCaseForm::FindByID(const QString& id, int list)
{
    return platform::traced(-1, [&] {
        if (!Started) Start();
        switch (list) {
        case 0: return IndexOfID(Actions, id);
        case 1: return IndexOfID(Deletes, id);
        case 2:
            for (std::size_t i = 0; i < Fields.size(); ++i)
                if (Fields[i]->GetID() == id) return int(i);
            return -1;
        case 3: return IndexOfID(GridColors, id);
        case 4: return IndexOfID(Reports, id);
        case 5: return IndexOfID(Searches, id);
        case 6: return IndexOfID(Subdetails, id);
        default: return -1;
        }
    });
}

TCaseSubdetail* TCaseForm::FindSubModule(const QString& name)
{
    return platform::traced(static_cast<TCaseSubdetail*>(nullptr), [&]() -> TCaseSubdetail* {
        if (!Started) Start();
        for (const auto& s : Subdetails) {
            if (s->ID == name || (s->SubCase && s->SubCase->ID == name)) return s.get();
            if (s->SubCase && s->SubCase != this)
                if (TCaseSubdetail* found = s->SubCase->FindSubModule(name)) return found;
        }
        return nullptr;
    });
}

void TCaseForm::ResetInputLines()
{
    for (const auto& f : Fields) f->InputLine = 0;
}

} // namespace ordavo

// =============================================================================================
// The screen definition file

namespace ordavo {

namespace {

struct XmlDocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocFree>;

// Parses a file; none when it cannot be read. Raises with the parser's message on malformed XML.
XmlDocPtr ParseXmlFile(const QString& fileName)
{
    // the largest definition shipped is a few hundred kilobytes
    constexpr qint64 kLimite = 32 * 1024 * 1024;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    if (file.size() > kLimite)
        throw platform::Exception(QStringLiteral("O arquivo XML ") + fileName + QStringLiteral(" é grande demais!"));
    const QByteArray bytes = file.read(kLimite + 1);
    xmlResetLastError();
    // No network and no external entities: a definition file cannot reach outside itself.
    xmlDoc* doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr,
                                XML_PARSE_NOBLANKS | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        const xmlError* error = xmlGetLastError();
        QString detail = error && error->message ? QString::fromUtf8(error->message).trimmed() : QString();
        if (error) detail += QStringLiteral(" (linha %1)").arg(error->line);
        throw platform::Exception(QStringLiteral("Erro lendo o arquivo XML ") + fileName + QStringLiteral(": ") +
                                  detail);
    }
    XmlDocPtr result(doc);
    // like every other XML the program reads: no document type, so no entities of its own
    if (doc->intSubset || doc->extSubset)
        throw platform::Exception(QStringLiteral("O arquivo XML ") + fileName +
                                  QStringLiteral(" declara um tipo de documento (DTD), o que não é aceito!"));
    return result;
}

// Element names are ASCII: upper-cased without the Unicode tables.
QString NodeName(const xmlNode* node)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(node->name)).toUpper());
}

bool IsElement(const xmlNode* node)
{
    return node->type == XML_ELEMENT_NODE;
}

// The text of the element's first child, with the three markers replaced.
QString NodeValue(const xmlNode* node)
{
    QString text;
    if (node->children) {
        xmlChar* content = xmlNodeGetContent(node->children);
        if (content) {
            text = QString::fromUtf8(reinterpret_cast<const char*>(content));
            xmlFree(content);
        }
    }
    if (text.contains(QLatin1String("[#"))) {
        text.replace(QStringLiteral("[#LB#]"), QStringLiteral("\r\n"));
        text.replace(QStringLiteral("[#MAIOR#]"), QStringLiteral(">"));
        text.replace(QStringLiteral("[#MENOR#]"), QStringLiteral("<"));
    }
    return text;
}

QString AttributeValue(const xmlNode* node, const QString& upperName)
{
    for (const xmlAttr* a = node->properties; a; a = a->next) {
        if (QString::fromUtf8(reinterpret_cast<const char*>(a->name)).toUpper() != upperName) continue;
        xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
        QString result = value ? QString::fromUtf8(reinterpret_cast<const char*>(value)) : QString();
        if (value) xmlFree(value);
        return result;
    }
    return QString();
}

int ParseInteger(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    bool ok = pattern.match(text).hasMatch();
    int value = ok ? text.toInt(&ok) : 0;
    if (!ok) throw platform::Exception(QStringLiteral("'") + text + QStringLiteral("' não é um valor inteiro válido"));
    return value;
}

bool ParseBoolean(const QString& text)
{
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    if (pattern.match(text).hasMatch()) return text.contains(QRegularExpression(QStringLiteral("[1-9]")));
    throw platform::Exception(QStringLiteral("'") + text + QStringLiteral("' não é um valor lógico válido"));
}

// Lines of a text (CR LF, CR or LF); a line break at the end adds no empty line.
QStringList TextLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if (text.isEmpty()) return {};
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// A ";"-separated list: every ";" is a line break.
QStringList SemicolonList(QString text)
{
    text.replace(u';', u'\n');
    return TextLines(text);
}

template <class E>
E EnumValue(const QString& text)
{
    return TOvEnumHelper<E>::StringToEnum(text.trimmed());
}

// The children of a list element that are its items: up to the first child that is not an
// element named ITEM.
template <class F>
void ForEachItem(const xmlNode* list, F&& read)
{
    for (const xmlNode* item = list->children; item; item = item->next) {
        if (!IsElement(item) || NodeName(item) != QLatin1String("ITEM")) break;
        read(item);
    }
}

template <class F>
void ForEachElement(const xmlNode* parent, F&& read)
{
    for (const xmlNode* child = parent->children; child; child = child->next)
        if (IsElement(child)) read(NodeName(child), NodeValue(child));
}

void ReadField(TCaseField& f, const QString& name, const QString& value)
{
    if (name == QLatin1String("BOOLFORMAT")) f.SetBoolFormat(value);
    else if (name == QLatin1String("DEFAULTVALUE")) f.DEFAULTVALUE = value;
    else if (name == QLatin1String("DISPLAYFORMAT")) f.DISPLAYFORMAT = value;
    else if (name == QLatin1String("DISPLAYFORMATREPORT")) f.DISPLAYFORMATREPORT = value;
    else if (name == QLatin1String("DISPLAYNAME")) f.DISPLAYNAME = value;
    else if (name == QLatin1String("EDITFORMAT")) f.EDITFORMAT = value;
    else if (name == QLatin1String("EDITMASK")) f.EDITMASK = value;
    else if (name == QLatin1String("FIELDNAME")) f.FIELDNAME = value;
    else if (name == QLatin1String("FIELDNAMEVIEW")) f.FIELDNAMEVIEW = value;
    else if (name == QLatin1String("FIELDTYPE")) f.FIELDTYPE = EnumValue<TCaseFieldType>(value);
    else if (name == QLatin1String("GROUP")) f.GROUP = value;
    else if (name == QLatin1String("HEIGHT")) f.HEIGHT = ParseInteger(value);
    else if (name == QLatin1String("HINT")) f.HINT = value;
    else if (name == QLatin1String("ID")) f.SetID(value);
    else if (name == QLatin1String("LISTFIELDKEY")) f.LISTFIELDKEY = value;
    else if (name == QLatin1String("LISTFIELDVIEW")) f.LISTFIELDVIEW = value;
    else if (name == QLatin1String("LISTFORCESELECTEDRECORD")) f.LISTFORCESELECTEDRECORD = ParseBoolean(value);
    else if (name == QLatin1String("LISTITEMS")) f.LISTITEMS = SemicolonList(value);
    else if (name == QLatin1String("LISTSQL")) f.LISTSQL = f.ListBaseSQL = value;
    else if (name == QLatin1String("LISTTABLENAME")) f.LISTTABLENAME = value;
    else if (name == QLatin1String("LISTVALUES")) f.LISTVALUES = SemicolonList(value);
    else if (name == QLatin1String("OPTIONS")) f.SetOptions(TCaseFieldOptions::FromText(value));
    else if (name == QLatin1String("SEARCHSQL")) f.SEARCHSQL = value;
    else if (name == QLatin1String("SUMMARY")) f.SUMMARY = value;
    else if (name == QLatin1String("TABLENAME")) f.TABLENAME = value;
    else if (name == QLatin1String("WIDTH")) f.WIDTH = ParseInteger(value);
    else if (name == QLatin1String("WINDOWPERCENT")) f.WINDOWPERCENT = ParseInteger(value);
}

void ReadList(TCaseForm& c, const QString& list, const xmlNode* node)
{
    if (list == QLatin1String("ACTIONLIST")) {
        ForEachItem(node, [&](const xmlNode* item) {
            TCaseAction* a = c.AddAction();
            ForEachElement(item, [&](const QString& name, const QString& value) {
                if (name == QLatin1String("ACTIONTYPE")) a->ACTIONTYPE = EnumValue<TCaseActionType>(value);
                else if (name == QLatin1String("ID")) a->ID = value;
                else if (name == QLatin1String("DISPLAYTEXT")) a->DISPLAYTEXT = value;
                else if (name == QLatin1String("HINT")) a->HINT = value;
            });
        });
    } else if (list == QLatin1String("DELETELIST")) {
        ForEachItem(node, [&](const xmlNode* item) {
            TCaseDelete* d = c.AddDelete();
            ForEachElement(item, [&](const QString& name, const QString& value) {
                if (name == QLatin1String("ID")) d->ID = value;
                else if (name == QLatin1String("MODULENAME")) d->MODULENAME = value;
                else if (name == QLatin1String("SEARCHFIELD")) d->SEARCHFIELD = value;
                else if (name == QLatin1String("SQL")) d->SQL = value;
            });
        });
    } else if (list == QLatin1String("FIELDLIST")) {
        ForEachItem(node, [&](const xmlNode* item) {
            TCaseField* f = c.AddField();
            ForEachElement(item, [&](const QString& name, const QString& value) { ReadField(*f, name, value); });
        });
    } else if (list == QLatin1String("GRIDCOLORLIST")) {
        ForEachItem(node, [&](const xmlNode* item) {
            TCaseGridColor* g = c.AddGridColor();
            ForEachElement(item, [&](const QString& name, const QString& value) {
                if (name == QLatin1String("COLORTYPE")) g->COLORTYPE = EnumValue<TCaseGridColorType>(value);
                else if (name == QLatin1String("CONDITION")) {
                    g->CONDITION = value;
                    g->ClearCondition();
                } else if (name == QLatin1String("LEGEND")) g->LEGEND = value;
                else if (name == QLatin1String("ID")) g->ID = value;
            });
        });
    } else if (list == QLatin1String("REPORTLIST")) {
        ForEachItem(node, [&](const xmlNode* item) {
            TCaseReport* r = c.AddReport();
            ForEachElement(item, [&](const QString& name, const QString& value) {
                if (name == QLatin1String("FIELDLIST")) r->FIELDLIST = value;
                else if (name == QLatin1String("ID")) r->ID = value;
                else if (name == QLatin1String("REPORTNAME")) r->REPORTNAME = value;
                else if (name == QLatin1String("REPORTTYPE")) r->REPORTTYPE = EnumValue<TCaseReportType>(value);
            });
        });
    } else if (list == QLatin1String("SEARCHLIST")) {
        ForEachItem(node, [&](const xmlNode* item) {
            TCaseSearch* s = c.AddSearch();
            ForEachElement(item, [&](const QString& name, const QString& value) {
                if (name == QLatin1String("DISPLAYTEXT")) s->DISPLAYTEXT = value;
                else if (name == QLatin1String("HINT")) s->HINT = value;
                else if (name == QLatin1String("ID")) s->ID = value;
                else if (name == QLatin1String("SEARCHTYPE")) s->SEARCHTYPE = EnumValue<TCaseSearchType>(value);
                else if (name == QLatin1String("SQLCOUNT")) s->SQLCOUNT = s->BaseSQLCOUNT = value;
                else if (name == QLatin1String("SQLFILTER")) s->SQLFILTER = s->BaseSQLFILTER = value;
            });
        });
    } else if (list == QLatin1String("SUBDETAILLIST")) {
        ForEachItem(node, [&](const xmlNode* item) {
            TCaseSubdetail* s = c.AddSubdetail(nullptr);
            ForEachElement(item, [&](const QString& name, const QString& value) {
                if (name == QLatin1String("DETAILFIELD")) s->DETAILFIELD = value;
                else if (name == QLatin1String("DETAILIMAGEFIELD")) s->DETAILIMAGEFIELD = value;
                else if (name == QLatin1String("DETAILLINKFIELD")) s->DETAILLINKFIELD = value;
                else if (name == QLatin1String("ID")) s->ID = value;
            });
        });
    }
}

bool IsListElement(const QString& name)
{
    return name == QLatin1String("ACTIONLIST") || name == QLatin1String("DELETELIST") ||
           name == QLatin1String("FIELDLIST") || name == QLatin1String("GRIDCOLORLIST") ||
           name == QLatin1String("REPORTLIST") || name == QLatin1String("SEARCHLIST") ||
           name == QLatin1String("SUBDETAILLIST");
}

void ApplyPersonalProperty(TCaseField& f, const QString& prop, const QString& value)
{
    if (prop == QLatin1String("BOOLFORMAT")) f.SetBoolFormat(value);
    else if (prop == QLatin1String("DEFAULTVALUE")) f.DEFAULTVALUE = value;
    else if (prop == QLatin1String("DISPLAYFORMAT")) f.DISPLAYFORMAT = value;
    else if (prop == QLatin1String("DISPLAYFORMATREPORT")) f.DISPLAYFORMATREPORT = value;
    else if (prop == QLatin1String("DISPLAYNAME")) f.DISPLAYNAME = value;
    else if (prop == QLatin1String("EDITFORMAT")) f.EDITFORMAT = value;
    else if (prop == QLatin1String("EDITMASK")) f.EDITMASK = value;
    else if (prop == QLatin1String("GROUP")) f.GROUP = value;
    else if (prop == QLatin1String("HINT")) f.HINT = value;
    else if (prop == QLatin1String("LISTTABLENAME")) f.LISTTABLENAME = value;
    else if (prop == QLatin1String("SUMMARY")) f.SUMMARY = value;
    else if (prop == QLatin1String("HEIGHT")) {
        if (!value.trimmed().isEmpty()) f.HEIGHT = ParseInteger(value);
    } else if (prop == QLatin1String("WIDTH")) {
        if (!value.trimmed().isEmpty()) f.WIDTH = ParseInteger(value);
    } else if (prop == QLatin1String("WINDOWPERCENT")) {
        if (!value.trimmed().isEmpty()) f.WINDOWPERCENT = ParseInteger(value);
    } else if (prop == QLatin1String("LISTFORCESELECTEDRECORD")) f.LISTFORCESELECTEDRECORD = ParseBoolean(value);
    else if (prop == QLatin1String("LISTITENS")) f.LISTITEMS = TextLines(value);
    else if (prop == QLatin1String("LISTVALUES")) f.LISTVALUES = TextLines(value);
    else if (prop == QLatin1String("LISTSQL")) f.LISTSQL = f.ListBaseSQL = value;
    else if (prop == QLatin1String("OPTIONS")) f.SetOptions(TCaseFieldOptions::FromText(value));
}

} // namespace

void TCaseForm::Load()
{
    platform::traced([&] {
        if (Loaded) return;
        if (DefinitionFile.trimmed().isEmpty()) return;
        struct SetLoaded {
            bool& flag;
            ~SetLoaded() { flag = true; }
        } setLoaded{Loaded};
        QString path;
        const QStringList candidates{DefinitionFile, QString(FileDirEstrutura() + DefinitionFile),
                                     QString(FileDirUpExe(0) + DefinitionFile)};
        for (const QString& candidate : candidates) {
            if (QFileInfo(candidate).isFile()) {
                path = candidate;
                break;
            }
        }
        // A file whose root is not a definition is as good as missing: say so.
        if (path.isEmpty() || !LoadFromFile(path))
            DialogError(QStringLiteral("Não foi possível encontrar o arquivo ") + DefinitionFile + QStringLiteral("!"));
    });
}

bool TCaseForm::LoadFromFile(const QString& fileName)
{
    bool read = true;
    platform::traced([&] {
        XmlDocPtr doc = ParseXmlFile(fileName);
        const xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
        if (!root || NodeName(root) != QLatin1String("FORM")) {
            read = false;
            return;
        }
        ClearLists();
        for (const xmlNode* child = root->children; child; child = child->next) {
            if (!IsElement(child)) continue;
            const QString name = NodeName(child);
            if (IsListElement(name)) {
                ReadList(*this, name, child);
                continue;
            }
            const QString value = NodeValue(child);
            if (name == QLatin1String("DASHBOARDFILE")) DASHBOARDFILE = value;
            else if (name == QLatin1String("FORMNAME")) FORMNAME = value;
            else if (name == QLatin1String("ID")) ID = value;
            else if (name == QLatin1String("IMAGEFIELD")) IMAGEFIELD = value;
            else if (name == QLatin1String("IMAGEDISPLAYFIELD")) IMAGEDISPLAYFIELD = value;
            else if (name == QLatin1String("KEYFIELD")) KEYFIELD = value;
            else if (name == QLatin1String("OPTIONS")) OPTIONS = TCaseFormOptions::FromText(value);
            else if (name == QLatin1String("SQL")) SQL = BaseSQL = value;
            else if (name == QLatin1String("TABLENAME")) TABLENAME = value;
            else if (name == QLatin1String("VISIBLEBUTTONS")) VISIBLEBUTTONS = TCaseFormButtons::FromText(value);
        }
        if (!DASHBOARDFILE.isEmpty()) {
            // Beside the definition first, then the name as it is.
            if (!DashBoard) DashBoard = CreateDashBoard();
            DashBoard->Manager = Manager;
            const QString beside = QFileInfo(fileName).absolutePath() + u'/' + DASHBOARDFILE;
            if (QFileInfo::exists(beside)) DashBoard->LoadFromXML(beside);
            else if (QFileInfo::exists(DASHBOARDFILE)) DashBoard->LoadFromXML(DASHBOARDFILE);
        }
    });
    return read;
}

void TCaseForm::LoadPersonalConfig()
{
    platform::traced([&] {
        const QString path = FileDirConfigura() + QStringLiteral("personal_case.xml");
        if (!QFileInfo(path).isFile()) return;
        XmlDocPtr doc = ParseXmlFile(path);
        const xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
        if (!root || NodeName(root) != QLatin1String("CONFIG")) return;
        const QString caseId = ID.toUpper();
        for (const xmlNode* child = root->children; child; child = child->next) {
            if (!IsElement(child) || NodeName(child) != QLatin1String("FIELD")) continue;
            if (AttributeValue(child, QStringLiteral("FORMID")).toUpper() != caseId) continue;
            const QString fieldId = AttributeValue(child, QStringLiteral("FIELDID"));
            if (fieldId.isEmpty()) continue;
            auto it = std::find_if(Fields.begin(), Fields.end(), [&](const auto& f) {
                return f->FIELDNAME == fieldId || f->FIELDNAMEVIEW == fieldId;
            });
            if (it == Fields.end()) continue;
            ApplyPersonalProperty(**it, AttributeValue(child, QStringLiteral("PROP")).toUpper(),
                                  AttributeValue(child, QStringLiteral("VALUE")));
        }
    });
}

} // namespace ordavo

// =============================================================================================
// Field values and lookups

namespace ordavo {

using platform::data::TDataSource;
using platform::data::TFieldStorage;
using platform::data::TFieldType;
using platform::data::TMemDataset;

namespace {

QString OnlyDigits(const QString& text)
{
    QString result;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9') result += c;
    return result;
}

QString OnlyLettersAndDigits(const QString& text)
{
    QString result;
    for (QChar c : text)
        if (c.isLetterOrNumber()) result += c;
    return result;
}

QString KeepChars(const QString& text, const QString& extra)
{
    QString result;
    for (QChar c : text)
        if ((c >= u'0' && c <= u'9') || extra.contains(c)) result += c;
    return result;
}

// Money in the regional format: the currency sign placed by CurrencyFormat, the currency decimals.
QString CurrencyDisplay(double value, const platform::TFormatSettings& fs)
{
    const QString pattern = QStringLiteral(",0.") + QString(qMax(fs.CurrencyDecimals, 0), u'0');
    const QString number = platform::FormatFloat(pattern, std::fabs(value), fs);
    QString text;
    switch (fs.CurrencyFormat) {
    case 1: text = number + fs.CurrencyString; break;
    case 2: text = fs.CurrencyString + QLatin1Char(' ') + number; break;
    case 3: text = number + QLatin1Char(' ') + fs.CurrencyString; break;
    default: text = fs.CurrencyString + number; break;
    }
    return value < 0 ? QLatin1Char('-') + text : text;
}

bool IsTextKind(TCaseFieldType t)
{
    return t == TCaseFieldType::cftCombo || t == TCaseFieldType::cftLookup || t == TCaseFieldType::cftMemo ||
           t == TCaseFieldType::cftText;
}

} // namespace

QString val_telefone(const QString& text, bool withDash)
{
    QString d = OnlyDigits(text);
    if (d.length() == 11 && d.startsWith(QStringLiteral("0800"))) {
        d.insert(7, u'-');
        d.insert(4, u'-');
        return d;
    }
    const QString dash = withDash ? QStringLiteral("-") : QString();
    switch (d.length()) {
    case 8: return d.left(4) + dash + d.mid(4);
    case 9: return d.left(5) + dash + d.mid(5);
    case 10: return QLatin1Char('(') + d.left(2) + QLatin1Char(')') + d.mid(2, 4) + dash + d.mid(6);
    case 11: return QLatin1Char('(') + d.left(2) + QLatin1Char(')') + d.mid(2, 5) + dash + d.mid(7);
    default: return text;
    }
}

TCaseField::TCaseField() : BOOLFORMAT(QStringLiteral("0;1;-;")), FSelf(std::make_shared<TCaseField*>(this)) {}

TCaseField::~TCaseField()
{
    *FSelf = nullptr;
}

TCaseManager* TCaseField::OwnerManager() const
{
    return Owner ? Owner->Manager : nullptr;
}

QString TCaseField::GetID() const
{
    if (!ID.isEmpty()) return ID;
    return ViewName();
}

void TCaseField::SetID(const QString& value)
{
    ID = value.isEmpty() ? ViewName() : value;
}

TField* TCaseField::GetField() const
{
    TCaseDataObject* data = Owner ? Owner->DataObject() : nullptr;
    return data ? data->FieldByName(ViewName()) : nullptr;
}

TField* TCaseField::GetFieldR() const
{
    TCaseDataObject* data = Owner ? Owner->DataObject() : nullptr;
    TDataSet* d = data ? data->ReadDataset() : nullptr;
    return d ? d->FindField(ViewName()) : nullptr;
}

TField* TCaseField::GetFieldW() const
{
    TCaseDataObject* data = Owner ? Owner->DataObject() : nullptr;
    TDataSet* d = data ? data->WriteDataset() : nullptr;
    return d ? d->FindField(ViewName()) : nullptr;
}

int TCaseField::GetWidth() const
{
    if (WIDTH != 0) return WIDTH;
    switch (FIELDTYPE) {
    case TCaseFieldType::cftCombo:
    case TCaseFieldType::cftLookup:
    case TCaseFieldType::cftMemo:
    case TCaseFieldType::cftText:
    case TCaseFieldType::cftFile:
    case TCaseFieldType::cftNoDBText:
    case TCaseFieldType::cftNoDBMemo:
    case TCaseFieldType::cftNoDBCombo:
    case TCaseFieldType::cftNoDBLookup: return 200;
    default: return 100;
    }
}

Qt::Alignment TCaseField::GetAlignment() const
{
    return FIELDTYPE == TCaseFieldType::cftNumeric && !Has(TCaseFieldOption::cfoAutoIncrement) ? Qt::AlignRight
                                                                                                : Qt::AlignLeft;
}

QString TCaseField::GetBoolFormat() const
{
    return BOOLFORMAT.isEmpty() ? QStringLiteral("0;1;-;") : BOOLFORMAT;
}

void TCaseField::SetBoolFormat(const QString& value)
{
    BOOLFORMAT = value.isEmpty() ? QStringLiteral("0;1;-;") : value;
}

QString TCaseField::GetBoolFormatItem(int index) const
{
    QString format = GetBoolFormat();
    if (!format.endsWith(u';')) format += u';';
    const QStringList items = format.split(u';');
    // The ";" ending the last item leaves an empty text after it, which is no item.
    return index >= 0 && index < items.size() - 1 ? items[index] : QString();
}

bool TCaseField::GetActive()
{
    const QString key = QLatin1Char('{') + (Owner ? Owner->ID : QString()) + QLatin1Char('-') + GetID() +
                        QLatin1Char('}');
    if (DisplayModeText.contains(key)) {
        Active = false;
        return false;
    }
    return Active;
}

void TCaseField::SetActive(bool value)
{
    bool result = value;
    if (result) {
        const QString key = QLatin1Char('{') + (Owner ? Owner->ID : QString()) + QLatin1Char('-') + GetID() +
                            QLatin1Char('}');
        if (DisplayModeText.contains(key)) result = false;
    }
    if (result != Active) {
        Active = result;
        if (Owner) Owner->ResetInputLines();
    }
}

void TCaseField::SetOptions(const TCaseFieldOptions& value)
{
    if (value == OPTIONS) return;
    OPTIONS = value;
    if (Owner) Owner->ResetInputLines();
}

QString TCaseField::FieldGetText(TField& field, bool displayText) const
{
    return platform::traced(QString(), [&] {
        if (!field.DataSet().Active() || field.IsNull()) return QString();
        const platform::TFormatSettings& fs = platform::DefaultFormatSettings();
        QString text;
        switch (DBFieldAsType(&field)) {
        case DBKindDate:
        case DBKindTime:
        case DBKindDateTime:
        case DBKindInteger: text = field.FormatValue(field.AsVariant(), displayText); break;
        case DBKindFloat:
        case DBKindCurrency:
        case DBKindPercent: {
            const double value = field.AsFloat();
            const bool currency = DBFieldAsType(&field) == DBKindCurrency;
            const QString format =
                (displayText || field.EditFormat.isEmpty()) ? field.DisplayFormat : field.EditFormat;
            if (std::fabs(value) >= 1e19) text = platform::FloatToStr(value, fs);
            else if (currency)
                text = displayText ? CurrencyDisplay(value, fs)
                                   : platform::FormatFloat(
                                         QStringLiteral("0.") + QString(qMax(fs.CurrencyDecimals, 0), u'0'), value, fs);
            else if (!format.isEmpty()) text = platform::FormatFloat(format, value, fs);
            else text = platform::FloatToStr(value, fs);
            break;
        }
        default:
            text = field.AsString();
            if (Has(TCaseFieldOption::cfoCrypto) && FIELDTYPE != TCaseFieldType::cftFile)
                text = DBSecretDecrypt(CaseSecretDB(OwnerManager()), text);
            break;
        }
        if (!LISTITEMS.isEmpty() && !LISTVALUES.isEmpty()) {
            const int index = LISTVALUES.indexOf(text);
            if (index >= 0 && index < LISTITEMS.size()) text = LISTITEMS[index];
        }
        if (FIELDTYPE == TCaseFieldType::cftBoolean) {
            if (text == GetBoolFormatItem(0)) text = QStringLiteral("NÃO");
            else if (text == GetBoolFormatItem(1)) text = QStringLiteral("SIM");
        }
        if (Has(TCaseFieldOption::cfoCEP)) {
            text = OnlyDigits(text);
            if (text.length() > 2) text.insert(2, u'.');
            if (text.length() > 6) text.insert(6, u'-');
        }
        if (Has(TCaseFieldOption::cfoCnpjCpf)) text = FormataCnpjCpf(text);
        if (Has(TCaseFieldOption::cfoFone)) text = val_telefone(text, true);
        return text;
    });
}

namespace {
// A secret cut to its column would never decipher again: refused instead of stored.
[[noreturn]] void CaseSecretTooLong(const QString& displayName)
{
    throw platform::Exception(QStringLiteral("O valor do campo \"") + displayName +
                              QStringLiteral("\" é longo demais para ser gravado cifrado!"));
}
} // namespace

void TCaseField::FieldSetText(TField& field, const QString& text)
{
    platform::traced([&] {
        QString value = Has(TCaseFieldOption::cfoCrypto) ? DBSecretEncrypt(CaseSecretDB(OwnerManager()), text) : text;
        if ((Has(TCaseFieldOption::cfoFone) || Has(TCaseFieldOption::cfoCEP) || Has(TCaseFieldOption::cfoCnpjCpf)) &&
            !text.isEmpty())
            value = OnlyLettersAndDigits(value);
        const platform::TFormatSettings& fs = platform::DefaultFormatSettings();
        if (FIELDTYPE == TCaseFieldType::cftNumeric)
            value = KeepChars(value, QStringLiteral("-") + fs.DecimalSeparator);
        else if (FIELDTYPE == TCaseFieldType::cftDate)
            value = KeepChars(value, QString(fs.DateSeparator));
        else if (FIELDTYPE == TCaseFieldType::cftTime)
            value = KeepChars(value, QString(fs.TimeSeparator));
        const int size = DBFieldSize(&field);
        if (size > 0 && value.length() > size && Has(TCaseFieldOption::cfoCrypto)) CaseSecretTooLong(DISPLAYNAME);
        if (size > 0 && value.length() > size) value.truncate(size);
        if (value.isEmpty()) field.Clear();
        else field.SetAsString(value);
    });
}

void TCaseField::FieldChange(TField& field)
{
    platform::traced([&] {
        GetNoDBValue();
        if (FIELDTYPE != TCaseFieldType::cftTime || field.IsNull()) return;
        const bool noMs = Has(TCaseFieldOption::cfoEliminateMillisecs);
        const bool noSecs = Has(TCaseFieldOption::cfoEliminateSecs);
        if (!noMs && !noSecs) return;
        const QVariant value = field.AsVariant();
        const bool hasDate = field.Storage() == TFieldStorage::DateTime;
        const QDateTime dt = field.AsDateTime();
        QTime t = hasDate ? dt.time() : field.AsTime();
        if (!t.isValid()) return;
        QTime cut(t.hour(), t.minute(), noSecs ? 0 : t.second(), noMs ? 0 : t.msec());
        if (cut == t) return;
        if (hasDate) field.SetAsDateTime(QDateTime(dt.date(), cut));
        else field.SetAsTime(cut);
        GetNoDBValue();
    });
}

void TCaseField::BindColumn(TField* field)
{
    if (!field) return;
    std::weak_ptr<TCaseField*> cell = FSelf;
    field->OnGetText = [cell](TField& sender, QString& text, bool displayText) {
        auto self = cell.lock();
        text = self && *self ? (*self)->FieldGetText(sender, displayText)
                             : sender.FormatValue(sender.AsVariant(), displayText);
    };
    field->OnSetText = [cell](TField& sender, const QString& text) {
        auto self = cell.lock();
        if (self && *self) (*self)->FieldSetText(sender, text);
        else sender.SetAsString(text);
    };
    field->OnChange = [cell](TField& sender) {
        auto self = cell.lock();
        if (self && *self) (*self)->FieldChange(sender);
    };
}

QString TCaseField::ValueLiteral(const TField* field) const
{
    return DBFieldToSql(field);
}

QString TCaseField::GetDisplayValue()
{
    return platform::traced(QString(), [&] {
        if (FIELDTYPE == TCaseFieldType::cftImage) return QString();
        TField* column = GetField();
        if (!column || !column->DataSet().Active()) return QString();
        QString text = column->DisplayText();
        if (text.isEmpty()) text = column->AsString();
        if (FIELDTYPE == TCaseFieldType::cftBoolean) {
            if (text == GetBoolFormatItem(0)) text = QStringLiteral("NÃO");
            else if (text == GetBoolFormatItem(1)) text = QStringLiteral("SIM");
        }
        if (FIELDTYPE != TCaseFieldType::cftLookup) return text;
        if (!LookupGetType()) {
            TCaseManager* manager = OwnerManager();
            if (!manager) return text;
            if (column->IsNull()) return QString();
            auto select = DBExtractSQL(LISTSQL);
            if (!select) return QString();
            const QString condition = LISTFIELDKEY + QStringLiteral(" = ") + ValueLiteral(column);
            // The lookup's own filter is kept whole: an OR inside it cannot let other keys through.
            if (select->WhereClause.trimmed().isEmpty()) select->WhereClause = QStringLiteral("WHERE ") + condition;
            else
                select->WhereClause = QStringLiteral("WHERE (") + select->WhereClause.trimmed().mid(5).trimmed() +
                                      QStringLiteral(") AND ") + condition;
            auto query = manager->OpenQuery(DBCombineSQL(*select));
            TField* view = query ? query->FindField(LISTFIELDVIEW) : nullptr;
            return view && !query->IsEmpty() ? view->AsString() : QString();
        }
        if (!text.isEmpty() && !LISTITEMS.isEmpty() && !LISTVALUES.isEmpty()) {
            const int index = LISTVALUES.indexOf(text);
            if (index >= 0 && index < LISTITEMS.size()) text = LISTITEMS[index];
        }
        return text;
    });
}

bool TCaseField::GetValueEdited() const
{
    TField* column = GetField();
    return column && column->Text() != OldValue;
}

bool TCaseField::IsEmpty() const
{
    return platform::traced(false, [&] {
        TField* column = GetField();
        if (!column) return false;
        if (!column->DataSet().Active() || column->IsNull()) return true;
        if (IsTextKind(FIELDTYPE)) return column->AsString().trimmed().isEmpty();
        if (FIELDTYPE == TCaseFieldType::cftNumeric) {
            if (column->Storage() == TFieldStorage::String) {
                double value = 0;
                return !platform::TryStrToFloat(column->AsString(), value) || value == 0;
            }
            return column->AsFloat() == 0;
        }
        if (FIELDTYPE == TCaseFieldType::cftDate) {
            QDate date;
            if (column->Storage() == TFieldStorage::String) {
                if (!platform::TryStrToDate(column->AsString(), date)) return true;
            } else {
                date = column->AsDate();
            }
            return !date.isValid() || date == QDate(1899, 12, 30);
        }
        return false;
    });
}

QString TCaseField::GetSummaryClear() const
{
    QString text = SUMMARY;
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    if (!text.startsWith(QStringLiteral("CAST"), Qt::CaseInsensitive)) return text;
    const int open = text.indexOf(u'(');
    const int as = open < 0 ? -1 : text.indexOf(QStringLiteral(")AS"), open, Qt::CaseInsensitive);
    if (as < 0) return text;
    // The cast's operand, its closing parenthesis included, so that the expression stays balanced.
    return text.mid(open + 1, as + 1 - (open + 1));
}

bool TCaseField::ItemInCombo(const QString& text) const
{
    if (FIELDTYPE != TCaseFieldType::cftCombo && FIELDTYPE != TCaseFieldType::cftNoDBCombo) return false;
    auto* combo = qobject_cast<QComboBox*>(ControlInput.data());
    return combo && combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0;
}

QStringList TCaseField::GetComboInputListItens()
{
    return platform::traced(QStringList(), [&] {
        if (!LISTITEMS.isEmpty()) return LISTITEMS;
        QStringList result;
        TCaseManager* manager = OwnerManager();
        if (!manager) return result;
        const QString column = LISTFIELDVIEW.isEmpty() ? FIELDNAME : LISTFIELDVIEW;
        const QString table = LISTTABLENAME.isEmpty() ? TABLENAME : LISTTABLENAME;
        auto query = manager->OpenQuery(QStringLiteral("SELECT DISTINCT ") + column + QStringLiteral(" FROM ") + table +
                                        QStringLiteral(" ORDER BY ") + column);
        if (!query || query->FieldCount() == 0) return result;
        for (query->First(); !query->Eof(); query->Next()) result << query->Fields()[0].AsString();
        return result;
    });
}

bool TCaseField::LookupGetType() const
{
    return LISTFIELDKEY.isEmpty() || LISTFIELDVIEW.isEmpty();
}

bool TCaseField::LookupExceedsLimit()
{
    return platform::traced(false, [&] {
        TCaseManager* manager = OwnerManager();
        if (LookupGetType() || !manager) return false;
        auto select = DBExtractSQL(LISTSQL);
        if (!select || select->SelectClause.isEmpty()) return false;
        select->SelectClause = QStringLiteral("SELECT COUNT(") + LISTFIELDKEY + QStringLiteral(")");
        select->OrderClause.clear();
        auto query = manager->OpenQuery(DBCombineSQL(*select));
        if (!query || query->FieldCount() == 0 || query->IsEmpty()) return false;
        return query->Fields()[0].AsInteger() > EffectiveLookupLimit();
    });
}

QString TCaseField::LookupViewValue()
{
    return platform::traced(QString(), [&] {
        TCaseManager* manager = OwnerManager();
        if (LookupGetType() || !manager) return QString();
        TField* column = GetField();
        if (!column || column->IsNull()) return QString();
        auto select = DBExtractSQL(LISTSQL);
        if (!select || select->SelectClause.isEmpty()) return QString();
        select->SelectClause = QStringLiteral("SELECT ") + LISTFIELDVIEW;
        select->WhereClause = QStringLiteral("WHERE ") + LISTFIELDKEY + QStringLiteral(" = ") + ValueLiteral(column);
        select->OrderClause.clear();
        auto query = manager->OpenQuery(DBCombineSQL(*select));
        if (!query || query->FieldCount() == 0 || query->IsEmpty()) return QString();
        return query->Fields()[0].AsString();
    });
}

void TCaseField::UpdateLookupDataset()
{
    platform::traced([&] {
        TCaseManager* manager = OwnerManager();
        QString sql = LISTSQL;
        if (!LISTFIELDVIEW.isEmpty() && manager) {
            if (auto select = DBExtractSQL(sql); select && !select->SelectClause.isEmpty()) {
                if (select->OrderClause.trimmed().isEmpty())
                    select->OrderClause = QStringLiteral("ORDER BY ") + LISTFIELDVIEW;
                sql = DBCombineSQL(*select);
            }
        }
        if (LookupSource) LookupSource->SetDataSet(nullptr);
        LookupQuery.reset();
        if (!manager) return;
        LookupQuery = manager->OpenQuery(sql);
        TField* column = GetField();
        if (LISTFORCESELECTEDRECORD && column && !column->IsNull() &&
            sql.toUpper().contains(QStringLiteral("WHERE ")) && !LISTFIELDKEY.isEmpty() &&
            !LookupQuery->Locate(LISTFIELDKEY, column->AsVariant())) {
            if (auto select = DBExtractSQL(sql); select && !select->WhereClause.isEmpty()) {
                select->WhereClause = select->WhereClause.trimmed() + QStringLiteral(" OR (") + LISTFIELDKEY +
                                      QStringLiteral(" = ") + ValueLiteral(column) + QStringLiteral(")");
                LookupQuery.reset();
                LookupQuery = manager->OpenQuery(DBCombineSQL(*select));
            }
        }
        if (!LookupSource) LookupSource = std::make_unique<TDataSource>();
        LookupSource->SetDataSet(LookupQuery.get());
    });
}

void TCaseField::UpdateLookupMemory()
{
    platform::traced([&] {
        if (!GetActive()) return;
        if (!LookupMemory) {
            LookupMemory = std::make_unique<TMemDataset>();
            LookupMemory->FieldDefs().Add(QStringLiteral("DAT_KEYFIELD"), TFieldType::ftString, 100);
            LookupMemory->FieldDefs().Add(QStringLiteral("DAT_VIEWFIELD"), TFieldType::ftString, 100);
            LookupMemory->CreateTable();
        }
        if (!LookupMemory->Active()) LookupMemory->Open();
        LookupMemory->EmptyDataSet();
        for (int i = 0; i < LISTITEMS.size(); ++i) {
            LookupMemory->Append();
            LookupMemory->FieldByName(QStringLiteral("DAT_VIEWFIELD")).SetAsString(LISTITEMS[i]);
            LookupMemory->FieldByName(QStringLiteral("DAT_KEYFIELD"))
                .SetAsString(i < LISTVALUES.size() ? LISTVALUES[i] : LISTITEMS[i]);
            LookupMemory->Post();
        }
        LookupMemory->First();
    });
}

} // namespace ordavo

// =============================================================================================
// Record values

namespace ordavo {

TField& TCaseForm::CheckedColumn(const QString& name, TValueAccess access, TCaseField** caseField)
{
    if (!Started) Start();
    if (!FDataObject || !FDataObject->Active())
        throw platform::Exception(QStringLiteral("O dataset não está ativo em ") + FORMNAME + QStringLiteral("!") +
                                  QStringLiteral("\r\n") + TraceCallStack());
    TCaseField* f = FieldByName(name);
    if (!f)
        throw platform::Exception(QStringLiteral("Não foi possível encontrar o campo ") + name + QStringLiteral(" em ") +
                                  FORMNAME + QStringLiteral("!"));
    TField* column = access == TValueAccess::Read ? f->GetField() : f->GetFieldW();
    if (!column)
        throw platform::Exception(QStringLiteral("Não foi possível encontrar o campo ") + name +
                                  QStringLiteral(" na tabela em ") + FORMNAME + QStringLiteral("!"));
    if (caseField) *caseField = f;
    return *column;
}

QString TCaseForm::GetValueStr(const QString& name)
{
    TCaseField* f = nullptr;
    TField& column = CheckedColumn(name, TValueAccess::Read, &f);
    const QString text = column.AsString();
    return f->Has(TCaseFieldOption::cfoCrypto) ? DBSecretDecrypt(CaseSecretDB(Manager), text) : text;
}

QString TCaseForm::GetValueDisplay(const QString& name)
{
    TCaseField* f = nullptr;
    CheckedColumn(name, TValueAccess::Read, &f);
    return f->GetDisplayValue();
}

double TCaseForm::GetValueFloat(const QString& name)
{
    TField& column = CheckedColumn(name, TValueAccess::Read);
    return column.AsString().isEmpty() ? 0.0 : column.AsFloat();
}

platform::Currency TCaseForm::GetValueCurrency(const QString& name)
{
    TField& column = CheckedColumn(name, TValueAccess::Read);
    return column.IsNull() || column.AsString().isEmpty() ? platform::Currency() : column.AsCurrency();
}

int TCaseForm::GetValueInteger(const QString& name)
{
    TField& column = CheckedColumn(name, TValueAccess::Read);
    return column.AsString().isEmpty() ? 0 : column.AsInteger();
}

QDateTime TCaseForm::GetValueDT(const QString& name)
{
    TField& column = CheckedColumn(name, TValueAccess::Read);
    return column.AsString().isEmpty() ? QDateTime() : column.AsDateTime();
}

QVariant TCaseForm::GetValueVariant(const QString& name)
{
    return CheckedColumn(name, TValueAccess::Read).AsVariant();
}

void TCaseForm::SetValueStr(const QString& name, const QString& value)
{
    TCaseField* f = nullptr;
    TField& column = CheckedColumn(name, TValueAccess::Write, &f);
    QString stored = f->Has(TCaseFieldOption::cfoCrypto) ? DBSecretEncrypt(CaseSecretDB(Manager), value) : value;
    const int size = DBFieldSize(&column);
    if (size > 0 && stored.length() > size && f->Has(TCaseFieldOption::cfoCrypto)) CaseSecretTooLong(f->DISPLAYNAME);
    if (size > 0 && stored.length() > size) stored.truncate(size);
    column.SetAsString(stored);
    f->GetNoDBValue();
    // An editable list learns the new entry.
    if (!f->LISTFIELDVIEW.isEmpty() && !f->LISTTABLENAME.isEmpty() && f->FIELDTYPE == TCaseFieldType::cftCombo &&
        f->ControlInput && !f->ItemInCombo(column.AsString()) && Manager) {
        Manager->ExecuteSQL(QStringLiteral("UPDATE OR INSERT INTO ") + f->LISTTABLENAME + QStringLiteral(" ( ") +
                            f->LISTFIELDVIEW + QStringLiteral(" ) VALUES ( ") + DBQuotedStr(column.AsString()) +
                            QStringLiteral(" )"));
    }
}

void TCaseForm::SetValueFloat(const QString& name, double value)
{
    TCaseField* f = nullptr;
    CheckedColumn(name, TValueAccess::Write, &f).SetAsFloat(value);
    f->GetNoDBValue();
}

void TCaseForm::SetValueCurrency(const QString& name, platform::Currency value)
{
    TCaseField* f = nullptr;
    CheckedColumn(name, TValueAccess::Write, &f).SetAsCurrency(value);
    f->GetNoDBValue();
}

void TCaseForm::SetValueInteger(const QString& name, int value)
{
    TCaseField* f = nullptr;
    CheckedColumn(name, TValueAccess::Write, &f).SetAsInteger(value);
    f->GetNoDBValue();
}

void TCaseForm::SetValueDT(const QString& name, const QDateTime& value)
{
    TCaseField* f = nullptr;
    CheckedColumn(name, TValueAccess::Write, &f).SetAsDateTime(value);
    f->GetNoDBValue();
}

void TCaseForm::SetValueVariant(const QString& name, const QVariant& value)
{
    TCaseField* f = nullptr;
    CheckedColumn(name, TValueAccess::Write, &f).SetAsVariant(value);
    f->GetNoDBValue();
}

void TCaseForm::SetValueNull(const QString& name)
{
    TCaseField* f = nullptr;
    CheckedColumn(name, TValueAccess::Write, &f).Clear();
    f->GetNoDBValue();
}

namespace {
// The first occurrence of the word (letter case ignored) replaced.
void ReplaceFirst(QString& text, const QString& word, const QString& by)
{
    const int at = text.indexOf(word, 0, Qt::CaseInsensitive);
    if (at >= 0) text.replace(at, word.length(), by);
}
} // namespace

void TCaseForm::SetDefaultValues()
{
    DoEvent(TCaseEventCode::cevDefaultValues, cepBefore);
    if (FDataObject && FDataObject->Active() && FDataObject->Editing()) {
        const QDateTime now = QDateTime::currentDateTime();
        const QString today = platform::DateToStr(now.date());
        const QString time = platform::TimeToStr(now.time());
        for (const auto& f : Fields) {
            if (f->FIELDNAME.isEmpty()) continue;
            TField* column = f->GetField();
            if (!column) continue;
            if (f->IsEmpty() && !f->DEFAULTVALUE.isEmpty()) {
                QString text = f->DEFAULTVALUE;
                for (const char* word : {"data", "current_date", "date"})
                    ReplaceFirst(text, QString::fromLatin1(word), today);
                for (const char* word : {"hora", "current_time", "time"})
                    ReplaceFirst(text, QString::fromLatin1(word), time);
                column->SetText(text);
            }
            if (f->FIELDTYPE == TCaseFieldType::cftLookup && !column->IsNull() && column->AsString().isEmpty())
                column->Clear();
            if (f->Has(TCaseFieldOption::cfoCreateUUID) && column->IsNull())
                column->SetAsString(TextNewUUID(true));
            if (f->Has(TCaseFieldOption::cfoAutoIncrement) && column->IsNull() && Manager) {
                auto query = Manager->OpenQuery(DBAutoIncrementFieldSQL(f->FIELDNAME, TABLENAME, 6));
                double largest = 0;
                if (query && query->FieldCount() > 0 && !query->IsEmpty() && !query->Fields()[0].IsNull())
                    largest = query->Fields()[0].AsFloat();
                column->SetAsString(QString::number(qint64(std::llround(largest)) + 1));
            }
        }
    }
    DoEvent(TCaseEventCode::cevDefaultValues, cepAfter);
}

void TCaseForm::SetNoDBValues()
{
    DoEvent(TCaseEventCode::cevNoDBValues, cepBefore);
    if (FDataObject && FDataObject->Editing())
        for (const auto& f : Fields)
            if (!f->FIELDNAME.isEmpty() && f->ControlInput) f->SetNoDBValue();
    DoEvent(TCaseEventCode::cevNoDBValues, cepAfter);
}

bool TCaseForm::ValidateFields()
{
    for (const auto& f : Fields) {
        if (f->Has(TCaseFieldOption::cfoRequired) && f->GetActive() && f->IsEmpty()) {
            if (f->ControlInput && !f->SetControlInputFocus()) f->ControlInput->setFocus();
            throw platform::Exception(QStringLiteral("É necessário preencher o campo ") + f->DISPLAYNAME +
                                      QStringLiteral("!"));
        }
        TField* column = f->GetField();
        if (!column) continue;
        if (f->Has(TCaseFieldOption::cfoCnpjCpf) && !f->IsEmpty()) {
            const QString error = doda::ValidarCNPJouCPF(OnlyLettersAndDigits(column->AsString()));
            if (!error.isEmpty()) {
                if (f->ControlInput && !f->SetControlInputFocus()) f->ControlInput->setFocus();
                throw platform::Exception(QStringLiteral("O CPF/CNPJ preenchido é inválido!\r\nCampo: ") +
                                          f->DISPLAYNAME + QStringLiteral("!\r\nRetorno da validação: ") + error);
            }
        }
        if (f->Has(TCaseFieldOption::cfoGTIN) && !f->IsEmpty() &&
            column->AsString().trimmed().toUpper() != QLatin1String("SEM GTIN")) {
            const QString error = doda::ValidarGTIN(OnlyDigits(column->AsString()));
            if (!error.isEmpty()) {
                if (f->ControlInput && !f->SetControlInputFocus()) f->ControlInput->setFocus();
                throw platform::Exception(QStringLiteral("O gtin/ean preenchido é inválido!\r\nCampo: ") +
                                          f->DISPLAYNAME + QStringLiteral("!\r\nRetorno da validação: ") + error);
            }
        }
    }
    return true;
}

bool TCaseForm::CompareValues(const QStringList& names)
{
    return platform::traced(false, [&] {
        for (const QString& name : names) {
            TCaseField* f = FieldByName(name);
            TField* column = f ? f->GetField() : nullptr;
            if (!column) continue;
            if (column->Text() != f->OldValue) return false;
        }
        return true;
    });
}

bool TCaseForm::InputEdited(const QStringList& names)
{
    return platform::traced(false, [&] {
        if (!FDataObject || !FDataObject->Active() || FDataObject->ReadDataset()->IsEmpty()) return false;
        auto edited = [](TCaseField* f) {
            return f && f->GetActive() && !f->Has(TCaseFieldOption::cfoReadOnly) &&
                   f->Has(TCaseFieldOption::cfoShowInInput) && f->GetValueEdited();
        };
        if (names.isEmpty()) {
            for (const auto& f : Fields)
                if (edited(f.get())) return true;
            return false;
        }
        for (const QString& name : names)
            if (edited(FieldByName(name))) return true;
        return false;
    });
}

void TCaseForm::SetFieldEnabled(const QString& name, bool enabled)
{
    TCaseField* f = FieldByName(name);
    if (!f)
        throw platform::Exception(QStringLiteral("Não foi possível encontrar o campo ") + name + QStringLiteral(" em ") +
                                  FORMNAME + QStringLiteral("!"));
    TCaseFieldOptions options = f->OPTIONS;
    if (enabled) options.Exclude(TCaseFieldOption::cfoReadOnly);
    else options.Include(TCaseFieldOption::cfoReadOnly);
    f->SetOptions(options);
    if (f->ControlInput) f->ControlInput->setEnabled(enabled);
    if (f->ControlLabel) f->ControlLabel->setEnabled(enabled);
}

void TCaseForm::GetExternalData(const QStringList& myNames, const QStringList& otherNames, TCaseForm& other,
                                bool onlyEmpty)
{
    if (myNames.size() != otherNames.size())
        throw platform::Exception(QStringLiteral("As listas de campos não têm o mesmo tamanho em ") + FORMNAME +
                                  QStringLiteral("!"));
    for (int i = 0; i < myNames.size(); ++i) {
        TCaseField* mine = FieldByName(myNames[i]);
        TCaseField* theirs = other.FieldByName(otherNames[i]);
        if (!mine || !theirs) continue;
        if (onlyEmpty && !mine->IsEmpty()) continue;
        if (theirs->IsEmpty()) continue;
        if (mine->FIELDTYPE == TCaseFieldType::cftText) {
            QString text = other.GetValueStr(otherNames[i]);
            const int size = DBFieldSize(mine->GetFieldR());
            if (size > 0 && text.length() > size) text.truncate(size);
            SetValueStr(myNames[i], text);
        } else {
            SetValueVariant(myNames[i], other.GetValueVariant(otherNames[i]));
        }
    }
}

void TCaseForm::SetExternalData(const QStringList& myNames, const QStringList& otherNames, TCaseForm& other,
                                bool onlyEdited)
{
    if (myNames.size() != otherNames.size())
        throw platform::Exception(QStringLiteral("As listas de campos não têm o mesmo tamanho em ") + FORMNAME +
                                  QStringLiteral("!"));
    for (int i = 0; i < myNames.size(); ++i) {
        TCaseField* mine = FieldByName(myNames[i]);
        if (!mine) continue;
        if (onlyEdited && !mine->GetValueEdited()) continue;
        const QVariant value = GetValueVariant(myNames[i]);
        if (!other.DataObject() || !other.DataObject()->Edit()) continue;
        other.SetValueVariant(otherNames[i], value);
        other.DataObject()->Post();
    }
}

namespace {
bool ShownInRecord(TCaseField& f)
{
    return f.Has(TCaseFieldOption::cfoShowInInput) && f.GetActive() && !f.Has(TCaseFieldOption::cfoReadOnly) &&
           !f.Has(TCaseFieldOption::cfoAccessDenied);
}
} // namespace

namespace {
const QByteArray kFileCipherPrefix("crypt=");
} // namespace

TOvAbstractManager* CaseSecretDB(TCaseManager* manager)
{
    TOvAbstractManager* db = manager ? manager->DBManager() : nullptr;
    return db ? db : DBMainManager();
}

QByteArray CaseFileStored(const QByteArray& file, TOvAbstractManager* db)
{
    if (file.isEmpty()) return file;
    const QString stored = DBSecretEncrypt(db ? db : DBMainManager(), QString::fromLatin1(file.toBase64()));
    if (stored.isEmpty()) throw platform::Exception(QStringLiteral("Não foi possível cifrar o arquivo!"));
    return kFileCipherPrefix + stored.toLatin1();
}

std::optional<QByteArray> CaseFileBytes(const QByteArray& stored, TOvAbstractManager* db)
{
    if (!CaseFileEnciphered(stored)) return stored;
    const QString text = DBSecretDecrypt(db ? db : DBMainManager(), QString::fromLatin1(stored.mid(kFileCipherPrefix.size())));
    // a wrong key deciphers to text that is not Base64: refused rather than written out as a file
    static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$"));
    if (text.isEmpty() || text.size() % 4 != 0 || !base64.match(text).hasMatch()) return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || (*decoded).isEmpty()) return std::nullopt;
    return std::move(*decoded);
}

bool CaseFileCurrent(const QByteArray& stored)
{
    return CaseFileEnciphered(stored) && DBSecretCurrent(QString::fromLatin1(stored.mid(kFileCipherPrefix.size(), 8)));
}

bool CaseFileEnciphered(const QByteArray& stored)
{
    return stored.startsWith(kFileCipherPrefix);
}

QString CaseFileUndecipherable(const QString& displayName)
{
    return QStringLiteral("O arquivo do campo \"") + displayName +
           QStringLiteral("\" não pôde ser decifrado: foi gravado com outra chave ou está danificado. Carregue o "
                          "arquivo novamente!");
}

QString TCaseForm::GetRecordDetails(bool skipBlobs)
{
    return platform::traced(QString(), [&] {
        QString result;
        for (const auto& f : Fields) {
            // enciphered columns hold secrets: never written to the operation log
            if (!ShownInRecord(*f) || f->Has(TCaseFieldOption::cfoCrypto)) continue;
            TField* column = f->GetField();
            if (!column || column->IsNull() || f->IsEmpty()) continue;
            if (skipBlobs && platform::data::IsBlobType(column->DataType())) continue;
            QString text = column->DisplayText();
            text.replace(QStringLiteral("\r\n"), QStringLiteral("#13"));
            text.replace(u'\r', QStringLiteral("#13"));
            text.replace(u'\n', QStringLiteral("#13"));
            result += QStringLiteral("\r\n") + f->DISPLAYNAME + QStringLiteral(" = ") + text;
        }
        return result;
    });
}

void TCaseForm::CopyToClipboard()
{
    platform::traced([&] {
        QStringList lines;
        for (const auto& f : Fields) {
            if (!ShownInRecord(*f)) continue;
            TField* column = f->GetField();
            if (!column || column->IsNull()) continue;
            QString text = column->Text();
            text.replace(QStringLiteral("\r\n"), QStringLiteral("#13"));
            text.replace(u'\r', QStringLiteral("#13"));
            text.replace(u'\n', QStringLiteral("#13"));
            lines << f->FIELDNAME + QLatin1Char('=') + text;
        }
        sys_copytoclipboard(lines.join(QStringLiteral("\r\n")).trimmed());
    });
}

void TCaseForm::PasteFromClipboard()
{
    platform::traced([&] {
        QString text = sys_pastefromclipboard();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (const QString& line : text.split(u'\n')) {
            const int eq = line.indexOf(u'=');
            if (eq <= 0) continue;
            const QString name = line.left(eq);
            QString value = line.mid(eq + 1);
            value.replace(QStringLiteral("#13"), QStringLiteral("\r\n"));
            TCaseField* f = FieldByName(name);
            TField* column = f ? f->GetField() : nullptr;
            if (column) column->SetText(value);
        }
    });
}

QString TCaseForm::GetFieldDisplayList(const QStringList& names, const QString& separator)
{
    return platform::traced(QString(), [&] {
        QString result;
        for (const QString& name : names) {
            TCaseField* f = FieldByName(name);
            if (!f || f->IsEmpty()) continue;
            result += separator + GetValueDisplay(name);
        }
        if (!separator.isEmpty() && result.startsWith(separator)) result.remove(0, separator.length());
        return result;
    });
}

QString TCaseForm::ReplaceFieldToValue(const QString& text)
{
    return platform::traced(text, [&] {
        QString result = text;
        for (const auto& f : Fields) {
            if (f->FIELDNAME.isEmpty()) continue;
            const QString tag = QLatin1Char('[') + f->FIELDNAME + QLatin1Char(']');
            if (!result.contains(tag, Qt::CaseInsensitive)) continue;
            result.replace(tag, f->GetDisplayValue(), Qt::CaseInsensitive);
        }
        return result;
    });
}

bool TCaseForm::GroupIsEmpty(const QString& group)
{
    return platform::traced(true, [&] {
        for (const auto& f : Fields)
            if (f->GROUP.compare(group, Qt::CaseInsensitive) == 0 && !f->IsEmpty()) return false;
        return true;
    });
}

bool TCaseForm::FieldIsEmpty(const QStringList& names)
{
    return platform::traced(true, [&] {
        for (const QString& name : names) {
            TCaseField* f = FieldByName(name);
            if (f && !f->IsEmpty()) return false;
        }
        return true;
    });
}

void TCaseForm::RecalcControlPos()
{
    platform::traced([&] {
        QString group = QStringLiteral("----");
        int used = 100;
        int line = 0;
        for (const auto& f : Fields) {
            f->InputLine = 0;
            f->InputLineBreak = false;
            if (!f->GetActive() || !f->Has(TCaseFieldOption::cfoShowInInput)) continue;
            if (f->GROUP.compare(group, Qt::CaseInsensitive) != 0) {
                group = f->GROUP;
                line = 0;
                used = 100;
            }
            const int share = f->WINDOWPERCENT == 0 ? 100 : f->WINDOWPERCENT;
            if (used > 99 || used + share > 100) {
                ++line;
                f->InputLineBreak = true;
                used = 0;
            }
            used += share;
            f->InputLine = line;
        }
    });
}

} // namespace ordavo
