// The data tools of a case: record count, duplicating a record with its sub-rows, and the export
// and import of records as XML and CSV files.
#include "case/libCaseData.h"
#include "case/libCasePermissao.h"
#include "case/libCaseField.h"
#include "case/libCaseForm.h"
#include "case/libCaseItems.h"
#include "case/libCaseManager.h"
#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "core/liblog.h"
#include "core/libtext.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"

#include <QRegularExpression>
#include <QFile>
#include <QSaveFile>
#include <cmath>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>

namespace ordavo {

using platform::data::TDataSet;
using platform::data::TField;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

const QString kManyKeys = QStringLiteral(
    "Não é possível exportar ou importar registros deste módulo pois ele possui mais de uma chave primária!");

// The largest export or import file read (a list of many thousand records with sub-rows fits well).
constexpr qint64 kMaxImportBytes = qint64(512) * 1024 * 1024;
// Records nest through lookups and sub-details; deeper files are not the export's.
constexpr int kMaxImportDepth = 32;

// A refusal: raised as an error, or in silent mode written to the log and answered as "not run".
bool Refuse(bool silent, const QString& routine, const QString& message)
{
    if (!silent) throw platform::Exception(message);
    TraceMessage(QStringLiteral("libCaseTools"), QString(), routine, message);
    return false;
}

// The read dataset's bound controls are off while the guard lives.
class TControlsOff {
public:
    explicit TControlsOff(TCaseDataObject* object) : FDataset(object ? object->ReadDataset() : nullptr)
    {
        if (FDataset) FDataset->DisableControls();
    }
    ~TControlsOff()
    {
        if (FDataset) FDataset->EnableControls();
    }
    TControlsOff(const TControlsOff&) = delete;
    TControlsOff& operator=(const TControlsOff&) = delete;

private:
    TDataSet* FDataset;
};

// The progress window of a non-silent operation.
class TProgress {
public:
    explicit TProgress(bool silent)
    {
        if (!silent) FProgress = std::make_unique<TOvFormProgress>();
    }
    ~TProgress()
    {
        if (FProgress) FProgress->FinishProgress();
    }
    TProgress(const TProgress&) = delete;
    TProgress& operator=(const TProgress&) = delete;
    void Start(const QString& message, int max)
    {
        if (FProgress) FProgress->StartProgress(message, true, max, false);
    }
    void Status(const QString& message, int position)
    {
        if (FProgress) FProgress->StatusProgress(message, position);
    }
    void Finish()
    {
        if (FProgress) FProgress->FinishProgress();
        FProgress.reset();
    }
    bool Shown() const { return bool(FProgress); }

private:
    std::unique_ptr<TOvFormProgress> FProgress;
};

bool SearchKind(const TCaseField& f)
{
    return f.FIELDTYPE == TCaseFieldType::cftSearchOptions || f.FIELDTYPE == TCaseFieldType::cftSearchSQL;
}

// The fields whose columns the exports write.
bool Exported(TCaseField& f)
{
    return f.GetActive() && f.Has(TCaseFieldOption::cfoShowInInput) && !SearchKind(f) && f.GetFieldR();
}

// A value put into a column from a file: texts cut to the column's size, others as given (the
// database decides).
void SetColumnText(TField& column, const QString& text)
{
    QString value = text;
    if (DBFieldAsType(&column) == DBKindText) {
        const int size = DBFieldSize(&column);
        if (size > 0 && value.size() > size) value.truncate(size);
    }
    column.SetAsString(value);
}

// The key value as an SQL literal for the column: quoted for the quoted kinds, and also for any
// value that is not a plain number, so that a file never adds SQL of its own.
QString KeyLiteral(TField* column, const QString& value)
{
    if (column && !DBFieldAsQuoted(column)) {
        bool number = false;
        value.trimmed().toDouble(&number);
        if (number) return value.trimmed();
    }
    return DBQuotedStr(value);
}

// The key choice of the imports: KEYFIELD, or the field the person picks among the candidates.
// Empty when the import ends here (cancelled, or "No" to using the primary key).
QString ChooseImportKey(TCaseForm& aCase, bool silent, bool csv)
{
    QString key;
    if (!silent) {
        QStringList texts, keys;
        for (const auto& f : aCase.Fields) {
            if (!f->GetActive() || f->Has(TCaseFieldOption::cfoCalculated) || !f->Has(TCaseFieldOption::cfoShowInInput))
                continue;
            switch (f->FIELDTYPE) {
            case TCaseFieldType::cftBoolean:
            case TCaseFieldType::cftCombo:
            case TCaseFieldType::cftLookup:
            case TCaseFieldType::cftMemo:
            case TCaseFieldType::cftImage:
            case TCaseFieldType::cftFrame:
            case TCaseFieldType::cftSearchOptions:
            case TCaseFieldType::cftSearchSQL: continue;
            default: break;
            }
            texts << f->DISPLAYNAME + QStringLiteral(" (") + f->GROUP + u')';
            keys << (csv ? f->FIELDNAME : f->ViewName());
        }
        if (!DialogInputComboLookup(QStringLiteral("Chave Primária"),
                                    QStringLiteral("Qual campo usar para evitar registros duplicados"), QString(),
                                    texts.join(u';'), keys.join(u';'), key))
            return QString();
    }
    if (key.isEmpty()) {
        if (!silent && !DialogQuestionWarn(QStringLiteral(
                           "Nenhum campo chave foi escolhido. O campo chave serve para evitar registros duplicados. "
                           "Deseja prosseguir usando a chave primária padrão da tabela?")))
            return QString();
        key = aCase.KEYFIELD;
    }
    return key;
}

// After an import: the batch switch and the controls as they were, the list the person had open
// read again at its position.
class TImportState {
public:
    TImportState(TCaseForm& aCase, TCaseDataObject* object)
        : FCase(aCase), FObject(object), FControls(object), FSql(object ? object->GetSql() : QString()),
          FWasOpen(object && object->Active()), FBatch(object ? object->SetBatch(true) : false)
    {
    }
    ~TImportState()
    {
        FCase.Importing = false;
        if (!FObject) return;
        FObject->SetBatch(FBatch);
        try {
            if (FObject->Editing()) FObject->Cancel();
            if (FObject->GetSql() != FSql) {
                FObject->Close();
                FObject->SetSql(FSql);
                if (FWasOpen) FObject->Open();
            } else if (FWasOpen && FObject->ReadDataset()) {
                DBReopenDataset(FObject->ReadDataset());
            }
        } catch (...) {
            // the list is read again by the next search
        }
    }
    TImportState(const TImportState&) = delete;
    TImportState& operator=(const TImportState&) = delete;

private:
    TCaseForm& FCase;
    TCaseDataObject* FObject;
    TControlsOff FControls;
    QString FSql;
    bool FWasOpen;
    bool FBatch;
};

// Opens the case on the record whose `keyField` holds `keyValue` and starts a new record or edits
// the found one. True when a record was added.
bool OpenRecordForImport(TCaseForm& aCase, const QString& keyField, const QString& keyValue)
{
    TCaseDataObject* object = aCase.DataObject();
    if (!object) throw platform::Exception(QStringLiteral("O dataset não foi inicializado!"));
    TField* keyColumn = object->ReadDataset() ? object->ReadDataset()->FindField(keyField) : nullptr;
    const QString where = keyValue.trimmed().isEmpty()
                              ? QStringLiteral("WHERE 1 = 0")
                              : QStringLiteral("WHERE ") + aCase.TABLENAME + u'.' + keyField + u'=' +
                                    KeyLiteral(keyColumn, keyValue);
    aCase.OpenDataset(where, QString(), 0, 0, true);
    TDataSet* read = object->ReadDataset();
    TField* found = read->FindField(keyField);
    const bool exists = !keyValue.trimmed().isEmpty() && !read->IsEmpty() && found && found->AsString() == keyValue;
    if (exists) {
        if (!object->Edit()) throw platform::Exception(QStringLiteral("Nenhum registro para alterar!"));
        return false;
    }
    if (!object->Append()) platform::Abort();
    return true;
}

// The column of `name` in the record being written, when the name gives a field the imports set.
TField* ImportColumn(TCaseForm& aCase, const QString& name)
{
    TCaseField* f = aCase.FieldByName(name);
    if (!f || f->Has(TCaseFieldOption::cfoCalculated) || !f->GetActive()) return nullptr;
    return aCase.DataObject() ? aCase.DataObject()->FieldByName(f->ViewName()) : nullptr;
}

std::function<bool(const QString&)>& PermissionCheck()
{
    static std::function<bool(const QString&)> check;
    return check;
}

// The caption of the field `name` when the file may not write it for the logged user; else empty.
QString BlockedImportField(TCaseForm& aCase, const QString& name)
{
    TCaseField* f = aCase.FieldByName(name.trimmed());
    if (!f || f->Has(TCaseFieldOption::cfoCalculated) || !f->GetActive()) return {};
    const QString key = QStringLiteral("{") + aCase.ID + u'-' + f->GetID() + u'}';
    if (!CasePermissionBlocked(key)) return {};
    return f->DISPLAYNAME.isEmpty() ? f->GetID() : f->DISPLAYNAME;
}

QString BlockedImportMessage(const QString& caption)
{
    return QStringLiteral("A importação foi recusada: o usuário não tem permissão para alterar o campo \"") + caption +
           QStringLiteral("\"!");
}

QString KeyOfWritten(TCaseForm& aCase)
{
    TField* key = aCase.DataObject() ? aCase.DataObject()->FieldByName(aCase.KEYFIELD) : nullptr;
    return key ? key->AsString() : QString();
}

// ---------------------------------------------------------------------------------------------
// XML

struct XmlDocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocFree>;

QString ElementName(const xmlNode* node)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(node->name));
}

QString ElementText(const xmlNode* node)
{
    xmlChar* content = xmlNodeGetContent(node);
    if (!content) return QString();
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(content));
    xmlFree(content);
    return text;
}

QList<xmlNode*> ChildElements(const xmlNode* node)
{
    QList<xmlNode*> result;
    for (xmlNode* c = node ? node->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) result << c;
    return result;
}

xmlNode* AddElement(xmlNode* parent, const QString& name, const QString* text = nullptr)
{
    const QByteArray n = name.toUtf8();
    xmlNode* node = xmlNewChild(parent, nullptr, reinterpret_cast<const xmlChar*>(n.constData()), nullptr);
    if (text) {
        const QByteArray t = text->toUtf8();
        xmlNodeAddContentLen(node, reinterpret_cast<const xmlChar*>(t.constData()), int(t.size()));
    }
    return node;
}

// Writes `bytes` through a temporary file: an existing file is replaced only by a complete one.
void WriteWhole(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw platform::Exception(QStringLiteral("A gravação do arquivo \"") + fileName + QStringLiteral("\" falhou!"));
}

// The records of a case under `parent` (all of them, or the current one).
void WriteXmlRecords(TCaseForm& aCase, xmlNode* parent, bool all, TProgress* progress)
{
    TCaseDataObject* object = aCase.DataObject();
    if (!object || !object->Active()) return;
    TDataSet* read = object->ReadDataset();
    TControlsOff controls(object);
    const int count = all ? std::max(1, read->RecordCount()) : 1;
    if (all) read->First();
    if (read->IsEmpty()) return;
    while (!read->Eof()) {
        xmlNode* record = AddElement(parent, QStringLiteral("record"));
        QList<TCaseField*> lookups;
        for (const auto& f : aCase.Fields) {
            if (!Exported(*f)) continue;
            TField* column = f->GetFieldR();
            if (column->IsNull()) continue;
            const QString text = column->AsString();
            if (text.trimmed().isEmpty()) continue;
            AddElement(record, f->ViewName(), &text);
            if (f->FIELDTYPE == TCaseFieldType::cftLookup) lookups << f.get();
        }
        QList<TCaseField*> linked;
        for (TCaseField* f : lookups) {
            if (!f->LookupCase || !f->LookupCase->Enabled || &*f->LookupCase == &aCase) continue;
            if (!f->OpenLookupDataset()) continue;
            TCaseDataObject* lookupData = f->LookupCase->DataObject();
            if (lookupData && lookupData->Active() && !lookupData->ReadDataset()->IsEmpty()) linked << f;
        }
        if (!linked.isEmpty()) {
            xmlNode* list = AddElement(record, QStringLiteral("lookuplist"));
            for (TCaseField* f : linked)
                WriteXmlRecords(*f->LookupCase, AddElement(list, f->ViewName()), false, nullptr);
        }
        QList<TCaseSubdetail*> details;
        bool anyRows = false;
        for (const auto& s : aCase.Subdetails) {
            if (!s->Active || !s->DETAILIMAGEFIELD.trimmed().isEmpty() || !s->SubCase) continue;
            s->OpenDataSet();
            details << s.get();
            TCaseDataObject* sub = s->SubCase->DataObject();
            if (sub && sub->Active() && !sub->ReadDataset()->IsEmpty()) anyRows = true;
        }
        if (anyRows) {
            xmlNode* list = AddElement(record, QStringLiteral("subdetaillist"));
            for (TCaseSubdetail* s : details) WriteXmlRecords(*s->SubCase, AddElement(list, s->ID), true, nullptr);
        }
        if (!all) break;
        read->Next();
        if (progress)
            progress->Status(QStringLiteral("Exportando dados..."),
                             int(std::lround(double(read->RecNo()) / double(count) * 100.0)));
    }
}

struct TXmlImport {
    TCaseForm* Importer = nullptr;
    bool Silent = false;
    int Added = 0;
    int Processed = 0;
    QStringList Modules;
    TProgress* Progress = nullptr;
};

void ImportXmlRecords(TXmlImport& run, TCaseForm& target, const xmlNode* element, const QString& key,
                      const QString& linkField, const QString& linkValue, bool top, int depth);

void ImportXmlRecordsBody(TXmlImport& run, TCaseForm& target, const xmlNode* element, const QString& key,
                          const QString& linkField, const QString& linkValue, bool top, int depth)
{
    if (!target.VISIBLEBUTTONS.Has(TCaseFormButton::cfbInsert)) return;
    if (!target.Started) target.Start();
    struct Importing {
        TCaseForm& c;
        bool old;
        ~Importing() { c.Importing = old; }
    } importing{target, target.Importing};
    target.Importing = true;
    target.ImportFormat = QStringLiteral("XML");
    const QList<xmlNode*> records = ChildElements(element);
    if (!records.isEmpty()) {
        const QString module = QStringLiteral("CONTROLE DE ") + TextUpper(target.FORMNAME);
        if (!run.Modules.contains(module)) run.Modules << module;
    }
    int done = 0;
    for (const xmlNode* record : records) {
        const QString name = ElementName(record);
        if (name.toUpper() != QStringLiteral("RECORD")) {
            if (run.Silent) return;
            throw platform::Exception(QStringLiteral("XML fora de padrão, node esperado é  \"record\", porém o encontrado foi \"") +
                                      name + QStringLiteral("\"!"));
        }
        run.Importer->DoEvent(target.ID, TCaseEventCode::cevImportRecord, cepBefore, &target);
        const QList<xmlNode*> children = ChildElements(record);
        for (const xmlNode* c : children) {
            if (ElementName(c) != QStringLiteral("lookuplist")) continue;
            for (const xmlNode* l : ChildElements(c)) {
                TCaseField* f = target.FieldByName(ElementName(l));
                if (!f || f->Has(TCaseFieldOption::cfoCalculated) || !f->GetActive() || !f->LookupCase) continue;
                ImportXmlRecords(run, *f->LookupCase, l, QString(), QString(), QString(), false, depth + 1);
            }
        }
        const auto childText = [&](const QString& n) {
            for (const xmlNode* c : children)
                if (ElementName(c) == n) return ElementText(c);
            return QString();
        };
        QString keyField = key.isEmpty() ? target.KEYFIELD : key;
        QString keyValue = childText(keyField);
        if (keyValue.trimmed().isEmpty()) {
            keyField = target.KEYFIELD;
            keyValue = childText(keyField);
        }
        if (OpenRecordForImport(target, keyField, keyValue)) ++run.Added;
        ++run.Processed;
        if (!linkField.isEmpty())
            if (TField* column = ImportColumn(target, linkField)) column->SetAsString(linkValue);
        for (const xmlNode* c : children) {
            const QString n = ElementName(c);
            if (n == QStringLiteral("lookuplist") || n == QStringLiteral("subdetaillist")) continue;
            TCaseField* f = target.FieldByName(n);
            if (!f) continue;
            if (keyField != target.KEYFIELD && f->ViewName() == target.KEYFIELD) continue;
            TField* column = ImportColumn(target, n);
            const QString text = ElementText(c);
            if (column && !text.isEmpty()) SetColumnText(*column, text);
        }
        target.SetDefaultValues();
        const QString masterKey = KeyOfWritten(target);
        target.DataObject()->Post();
        for (const xmlNode* c : children) {
            if (ElementName(c) != QStringLiteral("subdetaillist")) continue;
            for (const xmlNode* d : ChildElements(c)) {
                const int index = target.FindByID(ElementName(d), 6);
                if (index < 0) continue;
                TCaseSubdetail* s = target.Subdetails[std::size_t(index)].get();
                if (!s->Active || !s->SubCase) continue;
                ImportXmlRecords(run, *s->SubCase, d, QString(), s->DETAILFIELD, masterKey, false, depth + 1);
            }
        }
        run.Importer->DoEvent(target.ID, TCaseEventCode::cevImportRecord, cepAfter, &target);
        ++done;
        if (top && run.Progress) run.Progress->Status(QStringLiteral("Importando registros"), done);
    }
}

void ImportXmlRecords(TXmlImport& run, TCaseForm& target, const xmlNode* element, const QString& key,
                      const QString& linkField, const QString& linkValue, bool top, int depth)
{
    if (depth > kMaxImportDepth)
        throw platform::Exception(QStringLiteral("XML fora de padrão, registros aninhados demais!"));
    run.Importer->DoEvent(target.ID, TCaseEventCode::cevImportModule, cepBefore, &target);
    try {
        ImportXmlRecordsBody(run, target, element, key, linkField, linkValue, top, depth);
    } catch (...) {
        try {
            run.Importer->DoEvent(target.ID, TCaseEventCode::cevImportModule, cepAfter, &target);
        } catch (...) {
        }
        throw;
    }
    run.Importer->DoEvent(target.ID, TCaseEventCode::cevImportModule, cepAfter, &target);
}

// The first field of the XML's records (their look-ups and sub-records included) that the logged
// user may not change; empty when none.
QString BlockedXmlField(TCaseForm& target, const xmlNode* element, int depth)
{
    if (depth > kMaxImportDepth) return {};
    if (!target.Started) target.Start();
    for (const xmlNode* record : ChildElements(element)) {
        for (const xmlNode* c : ChildElements(record)) {
            const QString n = ElementName(c);
            if (n == QStringLiteral("lookuplist")) {
                for (const xmlNode* l : ChildElements(c)) {
                    TCaseField* f = target.FieldByName(ElementName(l));
                    if (!f || !f->LookupCase) continue;
                    const QString blocked = BlockedXmlField(*f->LookupCase, l, depth + 1);
                    if (!blocked.isEmpty()) return blocked;
                }
            } else if (n == QStringLiteral("subdetaillist")) {
                for (const xmlNode* d : ChildElements(c)) {
                    const int index = target.FindByID(ElementName(d), 6);
                    if (index < 0) continue;
                    TCaseSubdetail* sub = target.Subdetails[std::size_t(index)].get();
                    if (!sub->Active || !sub->SubCase) continue;
                    const QString blocked = BlockedXmlField(*sub->SubCase, d, depth + 1);
                    if (!blocked.isEmpty()) return blocked;
                }
            } else {
                const QString blocked = BlockedImportField(target, n);
                if (!blocked.isEmpty()) return blocked;
            }
        }
    }
    return {};
}

// Reads an import file whole, bounded.
QByteArray ReadImportFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::Exception(QStringLiteral("Não foi possível abrir o arquivo \"") + fileName + QStringLiteral("\"!"));
    if (file.size() > kMaxImportBytes)
        throw platform::Exception(QStringLiteral("O arquivo \"") + fileName + QStringLiteral("\" é grande demais para importar!"));
    return file.read(kMaxImportBytes + 1);
}

// The file as an XML document: no network, no entities, no document type.
XmlDocPtr ParseImportXml(const QString& fileName)
{
    const QByteArray bytes = ReadImportFile(fileName);
    xmlResetLastError();
    XmlDocPtr doc(xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS));
    if (!doc) {
        const xmlError* error = xmlGetLastError();
        QString detail = error && error->message ? QString::fromUtf8(error->message).trimmed() : QString();
        throw platform::Exception(QStringLiteral("Erro lendo o arquivo XML ") + fileName + QStringLiteral(": ") + detail);
    }
    if (doc->intSubset || doc->extSubset)
        throw platform::Exception(QStringLiteral("O arquivo XML ") + fileName +
                                  QStringLiteral(" declara um tipo de documento (DTD), o que não é aceito!"));
    if (!xmlDocGetRootElement(doc.get()))
        throw platform::Exception(QStringLiteral("Erro lendo o arquivo XML ") + fileName);
    return doc;
}

// ---------------------------------------------------------------------------------------------
// CSV

// A value of a line: quoted when it holds the separator or a double quote (inner quotes doubled).
// A value a spreadsheet would take for a formula (starting with = + - @ or a tab) gets a leading
// apostrophe so that it is shown as text and never run; plain numbers stay numbers. The import
// takes that apostrophe off again.
QString CsvValue(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9][0-9.,]*$"));
    QString value = text;
    value.replace(u'\r', QStringLiteral("@@13")).replace(u'\n', QStringLiteral("@@10"));
    if (!value.isEmpty() && QStringView(u"=+-@\t").contains(value.front()) && !number.match(value).hasMatch())
        value.prepend(u'\'');
    if (value.contains(u';') || value.contains(u'"'))
        value = u'"' + value.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return value;
}

// The values of a line. A value in double quotes closed before a ";" (or the end) is taken whole
// with its doubled quotes made single; any other value runs to the next ";", and one that starts
// with a double quote loses every double quote, then one that starts with a single quote every
// single quote (the older files).
// A value the export kept from being read as a formula.
bool CsvNeutralised(const QString& value)
{
    return value.size() > 1 && value[0] == u'\'' && QStringView(u"=+-@\t").contains(value[1]);
}

QStringList CsvSplit(const QString& line)
{
    QStringList values;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        if (line[i] == u'"') {
            QString value;
            qsizetype j = i + 1;
            bool closed = false;
            while (j < n) {
                if (line[j] == u'"') {
                    if (j + 1 < n && line[j + 1] == u'"') {
                        value += u'"';
                        j += 2;
                        continue;
                    }
                    closed = j + 1 == n || line[j + 1] == u';';
                    break;
                }
                value += line[j];
                ++j;
            }
            if (closed) {
                if (CsvNeutralised(value)) value.remove(0, 1);
                values << value;
                i = j + 2;
                continue;
            }
        }
        qsizetype end = line.indexOf(u';', i);
        if (end < 0) end = n;
        QString value = line.mid(i, end - i);
        if (!value.trimmed().isEmpty() && value.startsWith(u'"')) value.remove(u'"');
        if (CsvNeutralised(value)) value.remove(0, 1);
        else if (value.startsWith(u'\'')) value.remove(u'\'');
        values << value;
        i = end + 1;
    }
    return values;
}

QList<QByteArray> CsvLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& l : lines)
        if (l.endsWith('\r')) l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

} // namespace

// ---------------------------------------------------------------------------------------------

int TCaseForm::GetRecordCount()
{
    return platform::traced(0, [&] {
        if (!FDataObject || !FDataObject->Active() || !Manager) return 0;
        return DBRecordCountFromDataset(Manager->DBManager(), FDataObject->ReadDataset(),
                                        GetKeyCount() == 1 ? KEYFIELD : QString());
    });
}

namespace {

// The text of the copyable fields of a case's current record, each followed by ";".
QList<TCaseField*> CopyableFields(TCaseForm& aCase)
{
    QList<TCaseField*> result;
    for (const auto& f : aCase.Fields)
        if (f->GetActive() && f->FIELDNAME != aCase.KEYFIELD && !f->Has(TCaseFieldOption::cfoReadOnly) &&
            f->Has(TCaseFieldOption::cfoShowInInput) && f->GetFieldR())
            result << f.get();
    return result;
}

QString RecordText(TCaseForm& aCase)
{
    QString text;
    for (TCaseField* f : CopyableFields(aCase)) {
        QString value = f->GetFieldR()->AsString();
        value.replace(kCRLF, QStringLiteral("@LB@")).replace(u';', QStringLiteral("@PV@"));
        text += value + u';';
    }
    return text;
}

void ApplyRecordText(TCaseForm& aCase, const QString& text)
{
    const QStringList pieces = text.split(u';');
    int i = 0;
    for (TCaseField* f : CopyableFields(aCase)) {
        QString value = pieces.value(i++);
        if (value.trimmed().isEmpty()) continue;
        value.replace(QStringLiteral("@LB@"), kCRLF).replace(QStringLiteral("@PV@"), QStringLiteral(";"));
        if (TField* column = aCase.DataObject()->FieldByName(f->ViewName())) column->SetAsString(value);
    }
}

} // namespace

void TCaseForm::CloneRecord()
{
    if (!Started) Start();
    if (GetKeyCount() > 1)
        throw platform::Exception(
            QStringLiteral("O sistema não clonar de registros deste módulo pois ele possui mais de uma chave primária!"));
    DoEvent(ID, TCaseEventCode::cevClone, cepBefore, this);
    TDataSet* read = FDataObject && FDataObject->Active() ? FDataObject->ReadDataset() : nullptr;
    if (!read || read->IsEmpty() || read->FieldCount() == 0 || read->Fields()[0].IsNull())
        throw platform::Exception(QStringLiteral("Nenhum registro para clonar!"));
    const QString master = RecordText(*this);
    if (master.trimmed().isEmpty())
        throw platform::Exception(QStringLiteral("Nenhuma informação disponível para clonar!"));

    QList<std::pair<TCaseSubdetail*, QString>> rows;
    for (const auto& s : Subdetails) {
        if (!s->DETAILIMAGEFIELD.trimmed().isEmpty() || !s->SubCase || !s->Active) continue;
        s->OpenDataSet();
        TCaseDataObject* sub = s->SubCase->DataObject();
        if (!sub || !sub->Active()) continue;
        TDataSet* subRead = sub->ReadDataset();
        for (subRead->First(); !subRead->Eof(); subRead->Next()) {
            const QString text = RecordText(*s->SubCase);
            if (!text.trimmed().isEmpty()) rows.push_back({s.get(), text});
        }
    }

    // One transaction: a failure on any row leaves no part of the copy.
    TCaseTransaction transaction(Manager);
    try {
        if (!FDataObject->Append()) platform::Abort();
        ApplyRecordText(*this, master);
        SetDefaultValues();
        const QString newKey = KeyOfWritten(*this);
        FDataObject->Post();
        for (const auto& [s, text] : rows) {
            TCaseForm& sub = *s->SubCase;
            sub.OpenDataset(QStringLiteral("WHERE ") + s->DETAILFIELD + QStringLiteral(" = ") +
                            KeyLiteral(FDataObject->ReadDataset()->FindField(KEYFIELD), newKey));
            if (!sub.DataObject()->Append()) platform::Abort();
            ApplyRecordText(sub, text);
            if (TField* link = sub.DataObject()->FieldByName(s->DETAILFIELD)) link->SetAsString(newKey);
            sub.SetDefaultValues();
            sub.DataObject()->Post();
        }
        transaction.Commit();
    } catch (...) {
        transaction.Rollback();
        for (const auto& [s, text] : rows)
            if (s->SubCase->DataObject() && s->SubCase->DataObject()->Editing()) s->SubCase->DataObject()->Cancel();
        if (FDataObject->Editing()) FDataObject->Cancel();
        try {
            FDataObject->SetSql(FDataObject->GetSql());
            if (!FDataObject->Active()) FDataObject->Open();
        } catch (...) {
        }
        throw;
    }
    DoEvent(ID, TCaseEventCode::cevClone, cepAfter, this);
    DialogInfo(QStringLiteral("Registro duplicado com sucesso!") + kCRLF +
               QStringLiteral("O novo registro duplicado é o que está selecionado, pode alterá-lo para modificar o que "
                              "desejar."));
}

// ---------------------------------------------------------------------------------------------

bool TCaseForm::ExportXML(const QString& fileName, bool allRecords, bool silent)
{
    if (!Started) Start();
    if (GetKeyCount() > 1) return Refuse(silent, QStringLiteral("ExportXML"), kManyKeys);
    try {
        DoEvent(ID, TCaseEventCode::cevExport, cepBefore, this);
    } catch (const platform::EAbort&) {
        return false;
    }
    XmlDocPtr doc(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    TProgress progress(silent);
    progress.Start(QStringLiteral("Exportando Dados"), 100);
    const QByteArray rootName = ID.toUtf8();
    xmlNode* root = xmlNewDocNode(doc.get(), nullptr, reinterpret_cast<const xmlChar*>(rootName.constData()), nullptr);
    xmlDocSetRootElement(doc.get(), root);
    WriteXmlRecords(*this, root, allRecords, progress.Shown() ? &progress : nullptr);
    xmlChar* buffer = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc.get(), &buffer, &size, "UTF-8", 1);
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), size);
    xmlFree(buffer);
    WriteWhole(fileName, bytes);
    progress.Finish();
    DoEvent(ID, TCaseEventCode::cevExport, cepAfter, this);
    if (!silent) DialogInfo(QStringLiteral("Processo concluído!"));
    return true;
}

void SetCasePermissionCheck(std::function<bool(const QString& key)> check)
{
    PermissionCheck() = std::move(check);
}

bool CasePermissionBlocked(const QString& key)
{
    return PermissionCheck() && PermissionCheck()(key);
}

bool TCaseForm::ImportXML(const QString& fileName, bool silent)
{
    if (!Started) Start();
    if (GetKeyCount() > 1) return Refuse(silent, QStringLiteral("ImportXML"), kManyKeys);
    ImportFormat = QStringLiteral("XML");
    try {
        DoEvent(ID, TCaseEventCode::cevImport, cepBefore, this);
    } catch (const platform::EAbort&) {
        return false;
    }
    TProgress progress(silent);
    TXmlImport run;
    run.Importer = this;
    run.Silent = silent;
    run.Progress = progress.Shown() ? &progress : nullptr;
    {
        TImportState state(*this, FDataObject.get());
        XmlDocPtr doc = ParseImportXml(fileName);
        const xmlNode* root = xmlDocGetRootElement(doc.get());
        const QString rootName = ElementName(root);
        if (rootName != ID)
            return Refuse(silent, QStringLiteral("ImportXML"),
                          QStringLiteral("XML fora de padrão, node esperado é \"") + ID +
                              QStringLiteral("\", porém o encontrado foi \"") + rootName + QStringLiteral("\"!") + kCRLF +
                              QStringLiteral("Talvez estes xml não tenha sido gerado deste módulo."));
        const QString blocked = BlockedXmlField(*this, root, 0);
        if (!blocked.isEmpty()) return Refuse(silent, QStringLiteral("ImportXML"), BlockedImportMessage(blocked));
        const QString key = ChooseImportKey(*this, silent, false);
        if (key.isEmpty()) return false;
        progress.Start(QStringLiteral("Importando Dados"), int(ChildElements(root).size()));
        ImportXmlRecords(run, *this, root, key, QString(), QString(), true, 0);
    }
    if (!silent) {
        QString modules = run.Modules.join(QStringLiteral(", ")).trimmed();
        DialogInfo(QStringLiteral("Importação finalizada!") + kCRLF + QStringLiteral("Registros incluídos: ") +
                   QString::number(run.Added) + kCRLF + QStringLiteral("Registros alterados: ") +
                   QString::number(run.Processed - run.Added) + kCRLF +
                   QStringLiteral("Módulos com registros incluídos ou alterados: ") + modules);
    }
    progress.Finish();
    DoEvent(ID, TCaseEventCode::cevImport, cepAfter, this);
    return true;
}

bool TCaseForm::ExportCSV(const QString& fileName, bool silent)
{
    if (!Started) Start();
    if (GetKeyCount() > 1) return Refuse(silent, QStringLiteral("ExportCSV"), kManyKeys);
    try {
        DoEvent(ID, TCaseEventCode::cevExport, cepBefore, this);
    } catch (const platform::EAbort&) {
        return false;
    }
    TProgress progress(silent);
    QList<TCaseField*> columns;
    QString text;
    {
        TControlsOff controls(FDataObject.get());
        TDataSet* read = FDataObject && FDataObject->Active() ? FDataObject->ReadDataset() : nullptr;
        const int count = read ? read->RecordCount() : 0;
        if (read) read->Last();
        progress.Start(QStringLiteral("Exportando Dados"), count + 1);
        progress.Status(QStringLiteral("Exportando linha 1"), 1);
        if (read) read->First();
        for (const auto& f : Fields)
            if (Exported(*f)) columns << f.get();
        for (TCaseField* f : columns) text += f->ViewName() + u';';
        text += kCRLF;
        for (; read && !read->IsEmpty() && !read->Eof(); read->Next()) {
            if (progress.Shown())
                progress.Status(QStringLiteral("Exportando registro ") + QString::number(read->RecNo()) +
                                    QStringLiteral(" de ") + QString::number(count),
                                read->RecNo() + 1);
            for (TCaseField* f : columns) {
                TField* column = f->GetFieldR();
                text += (column->IsNull() ? QString() : CsvValue(column->AsString())) + u';';
            }
            text += kCRLF;
        }
    }
    WriteWhole(fileName, text.toUtf8());
    progress.Finish();
    DoEvent(ID, TCaseEventCode::cevExport, cepAfter, this);
    if (!silent) DialogInfo(QStringLiteral("Processo concluído!"));
    return true;
}

bool TCaseForm::ImportCSV(const QString& fileName, bool silent)
{
    if (!Started) Start();
    if (FDataObject) FDataObject->UpdateFieldList();
    if (GetKeyCount() > 1) return Refuse(silent, QStringLiteral("ImportCSV"), kManyKeys);
    Importing = true;
    ImportFormat = QStringLiteral("CSV");
    try {
        DoEvent(ID, TCaseEventCode::cevImport, cepBefore, this);
        DoEvent(ID, TCaseEventCode::cevImportModule, cepBefore, this);
    } catch (const platform::EAbort&) {
        Importing = false;
        return false;
    }
    TProgress progress(silent);
    int added = 0, processed = 0;
    {
        TImportState state(*this, FDataObject.get());
        Importing = true;
        const QList<QByteArray> lines = CsvLines(ReadImportFile(fileName));
        if (lines.size() < 2)
            return Refuse(silent, QStringLiteral("ImportCSV"),
                          QStringLiteral("O arquivo csv precisa ter ao menos 2 linhas, sendo a primeira com o nome dos "
                                         "campos!"));
        const QStringList header = CsvSplit(QString::fromUtf8(lines[0]));
        for (const QString& name : header) {
            const QString blocked = BlockedImportField(*this, name);
            if (!blocked.isEmpty()) return Refuse(silent, QStringLiteral("ImportCSV"), BlockedImportMessage(blocked));
        }
        const QString chosen = ChooseImportKey(*this, silent, true);
        if (chosen.isEmpty()) return false;
        const int total = int(lines.size()) - 1;
        progress.Start(QStringLiteral("Importando Dados"), total);
        for (int i = 1; i < lines.size(); ++i) {
            if (progress.Shown())
                progress.Status(QStringLiteral("Importando registro ") + QString::number(i) + QStringLiteral(" de ") +
                                    QString::number(total),
                                i);
            DoEvent(ID, TCaseEventCode::cevImportRecord, cepBefore, this);
            if (!VISIBLEBUTTONS.Has(TCaseFormButton::cfbInsert)) continue;
            const QStringList values = CsvSplit(TextToUTF8(lines[i]));
            const auto valueOf = [&](const QString& name) {
                for (int c = 0; c < header.size(); ++c)
                    if (header[c].compare(name, Qt::CaseInsensitive) == 0) return values.value(c);
                return QString();
            };
            QString keyField = chosen;
            QString keyValue = valueOf(keyField);
            if (keyValue.trimmed().isEmpty()) {
                keyField = KEYFIELD;
                keyValue = valueOf(keyField);
            }
            if (OpenRecordForImport(*this, keyField, keyValue)) ++added;
            ++processed;
            for (int c = 0; c < header.size() && c < values.size(); ++c) {
                const QString name = header[c];
                if (name.trimmed().isEmpty() || values[c].trimmed().isEmpty()) continue;
                TCaseField* f = FieldByName(name);
                if (!f) continue;
                if (keyField != KEYFIELD && f->FIELDNAME == KEYFIELD) continue;
                TField* column = ImportColumn(*this, name);
                if (!column) continue;
                QString value = values[c];
                value.replace(QStringLiteral("@@13"), QStringLiteral("\r")).replace(QStringLiteral("@@10"), QStringLiteral("\n"));
                SetColumnText(*column, value);
            }
            SetDefaultValues();
            FDataObject->Post();
            DoEvent(ID, TCaseEventCode::cevImportRecord, cepAfter, this);
        }
    }
    if (!silent)
        DialogInfo(QStringLiteral("Importação finalizada!") + kCRLF + QStringLiteral("Registros incluídos: ") +
                   QString::number(added) + kCRLF + QStringLiteral("Registros alterados: ") +
                   QString::number(processed - added));
    progress.Finish();
    DoEvent(ID, TCaseEventCode::cevImportModule, cepAfter, this);
    DoEvent(ID, TCaseEventCode::cevImport, cepAfter, this);
    return true;
}

} // namespace ordavo
