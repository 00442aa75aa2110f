// The case engine (libCase): the data object and the SQL of the list, keys, quick search and
// alerts, the record rules (grid colours, searches, sub-details, delete rules, linked records),
// the dataset hooks, and the commands that save, delete and link records.
#include "case/libCase.h"

#include "case/formCaseView.h"

#include "core/libDB.h"
#include "core/liblog.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/data/SQLConnection.h"
#include "platform/base/traced.h"
#include "ui/libDialogs.h"

#include <QRegularExpression>

#include <cmath>

namespace ordavo {

using platform::data::TDataSet;
using platform::data::TField;
using platform::data::TFieldType;

std::function<void(TCaseForm& aCase)> CaseListScreen;

// ---------------------------------------------------------------------------------------------
// Global event hook

namespace {
TCaseEventHook& EventHook()
{
    static TCaseEventHook hook;
    return hook;
}
} // namespace

void SetTrataEvento(TCaseEventHook hook)
{
    EventHook() = std::move(hook);
}

bool TrataEvento(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj)
{
    const TCaseEventHook& hook = EventHook();
    return hook ? hook(sender, name, code, phase, obj) : false;
}

void CaseGlobalEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj)
{
    if (TrataEvento(sender, name, code, phase, obj)) platform::Abort();
}

// ---------------------------------------------------------------------------------------------
// TCaseDataObject defaults

bool TCaseDataObject::Open()
{
    return platform::traced(false, [&] {
        TDataSet* r = ReadDataset();
        TDataSet* w = WriteDataset();
        if (!r || !w) return false;
        if (!r->Active()) r->Open();
        if (!w->Active()) w->Open();
        return true;
    });
}

bool TCaseDataObject::Close()
{
    return platform::traced(false, [&] {
        if (TDataSet* r = ReadDataset()) r->Close();
        if (TDataSet* w = WriteDataset()) w->Close();
        return true;
    });
}

// ---------------------------------------------------------------------------------------------
// Managers

double TCaseManager::GetValueNumber(const QString& sql)
{
    auto query = OpenQuery(sql);
    if (!query || query->FieldCount() == 0 || query->IsEmpty()) return 0;
    const TField& field = query->Fields()[0];
    return field.IsNull() ? 0 : field.AsFloat();
}

platform::data::TSQLConnection* TCaseDBManager::Connection() const
{
    auto* zeos = dynamic_cast<TOvZeosManager*>(Manager);
    return zeos ? zeos->Connection() : nullptr;
}

std::unique_ptr<TDataSet> TCaseDBManager::OpenQuery(const QString& sql)
{
    if (!Manager) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
    std::unique_ptr<platform::data::TSQLQuery> query = Manager->CreateQuery(sql, false, true);
    if (!query) platform::Abort(); // the connection failure was shown
    query->Open();
    return query;
}

void TCaseDBManager::ExecuteSQL(const QString& sql)
{
    if (!Manager) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
    if (platform::data::TSQLConnection* connection = Connection()) {
        if (!Manager->TestConnection(nullptr)) platform::Abort(); // shown by the manager
        connection->ExecuteDirect(sql);
        return;
    }
    if (!Manager->ExecuteSQL(sql)) platform::Abort(); // reported by the manager
}

int TCaseDBManager::GetDatabaseType() const
{
    return Manager ? Manager->GetDatabaseType() : 0;
}

bool TCaseDBManager::TestConnection()
{
    return Manager && Manager->TestConnection(nullptr);
}

bool TCaseDBManager::StartTransaction()
{
    platform::data::TSQLConnection* connection = Connection();
    if (!connection || !connection->Connected() || connection->InTransaction()) return false;
    connection->StartTransaction();
    return true;
}

void TCaseDBManager::Commit()
{
    if (platform::data::TSQLConnection* connection = Connection()) connection->Commit();
}

void TCaseDBManager::Rollback()
{
    if (platform::data::TSQLConnection* connection = Connection()) connection->Rollback();
}

QString CaseLikeContains(const QString& expression, const QString& text, int databaseType)
{
    const QString pattern = QLatin1Char('%') + text + QLatin1Char('%');
    if (databaseType != 1) return expression + QStringLiteral(" LIKE ") + DBQuotedStr(pattern);
    QString escaped = pattern;
    escaped.replace(QLatin1Char('!'), QStringLiteral("!!"));
    return expression + QStringLiteral(" LIKE ") + DBQuotedStr(escaped) + QStringLiteral(" ESCAPE '!'");
}

TCaseManager* CaseMainManager()
{
    static TCaseDBManager manager;
    manager.Manager = DBMainManager();
    return &manager;
}

namespace {

// The first occurrence of `word` (letter case ignored) replaced.
QString ReplaceFirstWord(QString text, const QString& word, const QString& by)
{
    const qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive);
    if (at >= 0) text.replace(at, word.size(), by);
    return text;
}

// The first keyword `word` (letter case ignored) with the white space after it (blanks, tabs or
// line breaks) replaced; a longer name that merely starts with it is not the keyword.
QString ReplaceFirstKeyword(const QString& text, const QString& word, const QString& by)
{
    const QRegularExpression re(QStringLiteral("\\b") + QRegularExpression::escape(word) + QStringLiteral("\\s+"),
                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return text;
    QString out = text;
    out.replace(m.capturedStart(), m.capturedLength(), by);
    return out;
}

// Whether a condition has an OR outside parentheses, quoted texts and quoted names.
bool HasTopLevelOr(const QString& text)
{
    int depth = 0;
    QChar quote;
    const QString upper = text.toUpper();
    for (qsizetype i = 0; i < upper.size(); ++i) {
        const QChar c = upper[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') quote = c;
        else if (c == u'(') ++depth;
        else if (c == u')') --depth;
        else if (depth == 0 && c == u'O' && i + 1 < upper.size() && upper[i + 1] == u'R') {
            const bool before = i == 0 || !(upper[i - 1].isLetterOrNumber() || upper[i - 1] == u'_');
            const bool after =
                i + 2 >= upper.size() || !(upper[i + 2].isLetterOrNumber() || upper[i + 2] == u'_');
            if (before && after) return true;
        }
    }
    return false;
}

// The key of the current record as an SQL literal: quoted kinds through the one literal helper.
QString KeyLiteral(const TField* column)
{
    if (!column) return QString();
    if (DBFieldAsQuoted(column)) return DBQuotedStr(column->AsString());
    return DBFieldToSql(column);
}

QDateTime ElapsedAsDateTime(const QDateTime& start, const QDateTime& end)
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(start.msecsTo(end));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Dataset

void TCaseForm::CreateDataset()
{
    platform::traced([&] {
        if (FDataObject) return;
        if (!Manager || !Manager->DBManager()) return;
        auto holder = std::make_unique<TCaseOvDataObject>();
        TOvDataObject& object = holder->Object;

        // The columns this case writes, and the key protection.
        const QString keys = KEYFIELD + QLatin1Char(';');
        bool protect = false;
        bool protectionSeen = false;
        for (const auto& f : Fields) {
            if (f->FIELDTYPE == TCaseFieldType::cftSearchOptions || f->FIELDTYPE == TCaseFieldType::cftSearchSQL)
                continue;
            if (f->Has(TCaseFieldOption::cfoInternalCalc) || f->Has(TCaseFieldOption::cfoCalculated)) continue;
            if (!f->FIELDNAMEVIEW.isEmpty() && f->FIELDNAMEVIEW != f->FIELDNAME) continue;
            if (f->TABLENAME != TABLENAME) continue;
            if (!object.FieldList.contains(f->FIELDNAME)) object.FieldList << f->FIELDNAME;
            if (!protectionSeen && f->Has(TCaseFieldOption::cfoReadOnly) &&
                keys.contains(f->FIELDNAME + QLatin1Char(';'))) {
                protect = true;
                protectionSeen = true;
            }
        }
        const QStringList keyNames = GetKeyCount() > 0 ? GetKeyList() : QStringList();
        if (!KEYFIELD.isEmpty()) {
            object.ProtectKey = protect;
            for (const QString& name : keyNames)
                if (!name.isEmpty()) object.KeyFieldList << name;
        }
        object.Manager = Manager->DBManager();

        // The structure SQL: the case's SELECT with a condition no row meets.
        QString structure = SQL;
        QStringList conditions;
        for (const QString& name : keyNames) {
            if (name.isEmpty()) continue;
            TCaseFieldType type = TCaseFieldType::cftText;
            for (const auto& f : Fields)
                if (f->FIELDNAME == name) {
                    type = f->FIELDTYPE;
                    break;
                }
            QString condition = QStringLiteral(" (") + TABLENAME + QLatin1Char('.') + name;
            if (type == TCaseFieldType::cftNumeric) condition += QStringLiteral(" = -1)");
            else if (type == TCaseFieldType::cftDate || type == TCaseFieldType::cftTime)
                condition += QStringLiteral(" = current_timestamp-9999)");
            else condition += QStringLiteral(" = ") + DBQuotedStr(QStringLiteral("@@@")) + QLatin1Char(')');
            conditions << condition.trimmed();
        }
        if (!conditions.isEmpty()) {
            if (auto select = DBExtractSQL(SQL)) {
                const QString joined = conditions.join(QStringLiteral(" AND "));
                if (!select->WhereClause.trimmed().isEmpty())
                    select->WhereClause = select->WhereClause.trimmed() + QStringLiteral(" AND (") + joined +
                                          QLatin1Char(')');
                else select->WhereClause = QStringLiteral("WHERE ") + joined;
                structure = DBCombineSQL(*select);
            }
        }
        object.SqlText = structure;
        if (!object.CreateDatasets()) return;
        InstallDatasetHooks(object);
        FDataObject = std::move(holder);
        UpdateFieldEvents();
    });
}

void TCaseForm::InstallDatasetHooks(TOvDataObject& object)
{
    auto raise = [this](TCaseEventCode code, int phase) {
        return [this, code, phase](TDataSet&) { DoEvent(ID, code, phase, this); };
    };
    object.BeforeOpen = [this](TDataSet& dataset) {
        DBUpdateFieldDefs(&dataset);
        UpdateFieldFormats();
        DoEvent(ID, TCaseEventCode::cevDatasetOpen, cepBefore, this);
    };
    object.AfterOpen = [this](TDataSet&) {
        DoEvent(ID, TCaseEventCode::cevDatasetOpen, cepAfter, this);
        UpdateFieldEvents();
    };
    object.BeforeClose = raise(TCaseEventCode::cevDatasetClose, cepBefore);
    object.AfterClose = raise(TCaseEventCode::cevDatasetClose, cepAfter);
    object.BeforeScroll = raise(TCaseEventCode::cevDatasetScroll, cepBefore);
    object.AfterScroll = raise(TCaseEventCode::cevDatasetScroll, cepBefore);
    object.BeforeInsert = raise(TCaseEventCode::cevDatasetInsert, cepBefore);
    object.AfterInsert = [this](TDataSet&) {
        CaptureOldValues(true);
        DoEvent(ID, TCaseEventCode::cevDatasetInsert, cepAfter, this);
    };
    object.BeforeEdit = raise(TCaseEventCode::cevDatasetEdit, cepBefore);
    object.AfterEdit = [this](TDataSet&) {
        CaptureOldValues(false);
        DoEvent(ID, TCaseEventCode::cevDatasetEdit, cepAfter, this);
    };
    object.BeforeDelete = raise(TCaseEventCode::cevDatasetDelete, cepBefore);
    object.AfterDelete = raise(TCaseEventCode::cevDatasetDelete, cepAfter);
    object.BeforePost = [this](TDataSet&) { DatasetBeforePost(); };
    object.AfterPost = raise(TCaseEventCode::cevDatasetPost, cepAfter);
    object.BeforeCancel = raise(TCaseEventCode::cevDatasetCancel, cepBefore);
    object.AfterCancel = raise(TCaseEventCode::cevDatasetCancel, cepAfter);
    object.OnCalcFields = raise(TCaseEventCode::cevDatasetCalcFields, cepAfter);
}

void TCaseForm::DatasetBeforePost()
{
    if (GetKeyValue().isEmpty()) SetDefaultValues();
    for (const auto& f : Fields) {
        if (!f->Has(TCaseFieldOption::cfoReplaceFlags) || !f->GetActive()) continue;
        TField* column = f->GetField();
        if (!column) continue;
        column->SetAsString(ReplaceFieldToValue(column->AsString()));
    }
    DoEvent(ID, TCaseEventCode::cevDatasetPost, cepBefore, this);
}

void TCaseForm::OpenDataset(const QString& where, const QString& orderBy, int first, int skip, bool replaceWhere)
{
    if (!Started) Start();
    DoEvent(ID, TCaseEventCode::cevOpenDataset, cepBefore, this);
    if (!FDataObject) throw platform::Exception(QStringLiteral("O dataset não foi inicializado!"));
    const int databaseType = Manager ? Manager->GetDatabaseType() : 0;

    QString limit;
    if (databaseType == 0) {
        if (first > 0) limit += QStringLiteral(" FIRST ") + QString::number(first);
        if (skip > 0) limit += QStringLiteral(" SKIP ") + QString::number(skip);
    }
    std::unique_ptr<TOvSelectSQL> select = DBExtractSQL(SQL);
    if (!select) throw platform::Exception(QStringLiteral("Não foi possível interpretar o SQL de ") + FORMNAME);
    // a statement with its own FIRST or SKIP keeps it: a second one is an error in Firebird
    static const QRegularExpression ownLimit(QStringLiteral("^\\s*SELECT\\s+(FIRST|SKIP)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (!limit.isEmpty() && !ownLimit.match(select->SelectClause).hasMatch())
        select->SelectClause =
            ReplaceFirstKeyword(select->SelectClause, QStringLiteral("SELECT"), QStringLiteral("SELECT") + limit + u' ');
    if (!where.isEmpty()) {
        const QString old = select->WhereClause.trimmed();
        if (old.isEmpty() || replaceWhere) {
            select->WhereClause = where;
        } else {
            // A base condition with an OR of its own is kept whole, so that the extra filter
            // narrows every row it lets through.
            QString base = old;
            if (HasTopLevelOr(old.mid(5)))
                base = QStringLiteral("WHERE (") + old.mid(5).trimmed() + QLatin1Char(')');
            select->WhereClause =
                base + u' ' + ReplaceFirstKeyword(where, QStringLiteral("WHERE"), QStringLiteral("AND (")) + u')';
        }
    }
    if (!orderBy.isEmpty()) select->OrderClause = orderBy;
    if (databaseType == 1 && first > 0)
        select->OrderClause = select->OrderClause.trimmed() + QStringLiteral(" LIMIT ") + QString::number(first);

    FDataObject->Close();
    FDataObject->SetSql(DBCombineSQL(*select));
    QueryStart = QueryEnd = QDateTime::currentDateTime();
    QueryTime = ElapsedAsDateTime(QueryStart, QueryEnd);
    if (Manager && !Manager->TestConnection()) return;
    if (!FDataObject->Open()) platform::Abort(); // the database's error was reported
    QueryEnd = QDateTime::currentDateTime();
    QueryTime = ElapsedAsDateTime(QueryStart, QueryEnd);
    DoEvent(ID, TCaseEventCode::cevOpenDataset, cepAfter, this);
}

bool TCaseForm::ExecuteRapidSearch(const QString& text, const QString& orderBy, const QString& extraWhere)
{
    if (!Started) Start();
    if (!FDataObject) return false;
    FDataObject->UpdateFieldList();
    const platform::TFormatSettings& fs = platform::DefaultFormatSettings();
    QString clauses;
    QString filters;
    auto add = [&](const QString& clause) { clauses += clauses.isEmpty() ? QStringLiteral("WHERE ") + clause
                                                                         : QStringLiteral(" OR ") + clause; };
    // The typed text inside a literal of the definition: its quotes doubled by the one literal
    // helper, without the enclosing quotes.
    QString inner = DBQuotedStr(text);
    inner = inner.mid(1, inner.size() - 2);

    for (const auto& f : Fields) {
        if (!f->Has(TCaseFieldOption::cfoShowInSearch)) continue;
        const QString reference =
            f->TABLENAME.isEmpty() ? f->FIELDNAME : f->TABLENAME + QLatin1Char('.') + f->FIELDNAME;
        if (TField* column = f->GetFieldR()) {
            switch (DBFieldAsType(column)) {
            case DBKindText:
            case DBKindMemo:
                add(CaseLikeContains(QStringLiteral("UPPER(") + reference + u')', text.toUpper(),
                                     Manager ? Manager->GetDatabaseType() : 0));
                break;
            case DBKindInteger: {
                bool ok = false;
                const qint64 value = text.trimmed().toLongLong(&ok);
                if (ok) add(reference + QStringLiteral(" = ") + QString::number(value));
                break;
            }
            case DBKindFloat:
            case DBKindCurrency:
            case DBKindPercent: {
                double value = 0;
                if (platform::TryStrToFloat(text.trimmed(), value, fs) && std::isfinite(value))
                    add(reference + QStringLiteral(" = ") +
                        ReplaceFirstWord(platform::FloatToStr(value, fs), QStringLiteral(","), QStringLiteral(".")));
                break;
            }
            case DBKindDate: {
                QDate date;
                if (platform::TryStrToDate(text.trimmed(), date, fs) && date.isValid())
                    add(reference + QStringLiteral(" = ") + DBQuotedStr(date.toString(QStringLiteral("MM/dd/yyyy"))));
                break;
            }
            case DBKindTime: {
                QTime time;
                if (platform::TryStrToTime(text.trimmed(), time, fs) && time.isValid())
                    add(reference + QStringLiteral(" = ") + DBQuotedStr(platform::TimeToStr(time, fs)));
                break;
            }
            default: break;
            }
        }
        if (f->FIELDTYPE == TCaseFieldType::cftSearchSQL) {
            QString sql = f->SEARCHSQL;
            sql.replace(QStringLiteral("#TEXTO_PESQUISADO#"), inner, Qt::CaseInsensitive);
            clauses += clauses.isEmpty() ? QStringLiteral("WHERE (") + sql + QLatin1Char(')')
                                         : QStringLiteral(" OR (") + sql + QLatin1Char(')');
        }
    }
    for (const auto& f : Fields) {
        if (!f->Has(TCaseFieldOption::cfoShowInSearch) || f->FIELDTYPE != TCaseFieldType::cftBoolean) continue;
        const QString item0 = f->GetBoolFormatItem(0);
        const QString item1 = f->GetBoolFormatItem(1);
        const QString item2 = f->GetBoolFormatItem(2);
        if (item2 != item1 && item2 != item0) continue;
        const QString reference =
            f->TABLENAME.isEmpty() ? f->FIELDNAME : f->TABLENAME + QLatin1Char('.') + f->FIELDNAME;
        const TField* column = f->GetFieldR();
        const bool quoted = column && (DBFieldAsType(column) == DBKindText || DBFieldAsType(column) == DBKindMemo);
        const QString upper = item2.trimmed().toUpper();
        if (upper == QLatin1String("IS NULL") || upper == QLatin1String("IS NOT NULL"))
            filters += QStringLiteral(" AND (") + reference + u' ' + upper + u')';
        else
            filters += QStringLiteral(" AND (") + reference + QStringLiteral(" = ") +
                       (quoted ? DBQuotedStr(item2) : item2) + u')';
    }
    if (clauses.isEmpty()) return false;
    QString where = ReplaceFirstWord(clauses, QStringLiteral("WHERE "), QStringLiteral("WHERE (")) + u')';
    if (!filters.isEmpty()) where += u' ' + filters;
    if (!extraWhere.isEmpty()) where += u' ' + extraWhere;
    OpenDataset(where, orderBy, 0, 0, false);
    return true;
}

int TCaseForm::GetAlertCount()
{
    return platform::traced(0, [&] {
        if (!Enabled) return 0;
        if (!Started) Start();
        DoEvent(ID, TCaseEventCode::cevAlertCount, cepBefore, this);
        QStringList parts;
        for (const auto& s : Searches) {
            if (!s->Active || s->SEARCHTYPE != TCaseSearchType::cstAlert) continue;
            parts << ReplaceFirstKeyword(s->SQLFILTER, QStringLiteral("WHERE"),
                                      parts.isEmpty() ? QStringLiteral("WHERE (") : QStringLiteral("OR (")) +
                         u')';
        }
        if (parts.isEmpty() || !Manager) return 0;
        std::unique_ptr<TOvSelectSQL> select = DBExtractSQL(SQL);
        if (!select) return 0;
        select->SelectClause = GetKeyCount() == 1 ? QStringLiteral("SELECT COUNT(") + KEYFIELD + u')'
                                                  : QStringLiteral("SELECT COUNT(*)");
        select->WhereClause = parts.join(u' ');
        select->OrderClause.clear();
        const int count = int(std::llround(Manager->GetValueNumber(DBCombineSQL(*select))));
        DoEvent(ID, TCaseEventCode::cevAlertCount, cepAfter, this);
        return count;
    });
}

// ---------------------------------------------------------------------------------------------
// Keys

int TCaseForm::GetKeyCount() const
{
    if (KEYFIELD.isEmpty()) return 0;
    QString text = KEYFIELD;
    if (!text.endsWith(u';')) text += u';';
    return int(text.count(u';'));
}

QStringList TCaseForm::GetKeyList() const
{
    const int count = GetKeyCount();
    if (count == 0) return {QString()};
    QStringList names = KEYFIELD.split(u';');
    while (names.size() > count) names.removeLast();
    return names;
}

QList<TCaseField*> TCaseForm::GetKeyFieldList()
{
    QList<TCaseField*> result;
    if (GetKeyCount() == 0) return {nullptr};
    for (const QString& name : GetKeyList()) result << FieldByName(name);
    return result;
}

TCaseField* TCaseForm::GetKeyField()
{
    const int count = GetKeyCount();
    if (count == 0) return nullptr;
    if (count == 1) {
        // The name without the ";" that may end it.
        if (!KeyFieldCache) KeyFieldCache = FieldByName(GetKeyList().value(0));
        return KeyFieldCache;
    }
    return GetKeyFieldList().value(0);
}

QString TCaseForm::GetKeyValue()
{
    if (!Started) Start();
    if (!FDataObject || !FDataObject->Ready() || !FDataObject->Active()) return QString();
    if (!FDataObject->Editing() && FDataObject->ReadDataset()->IsEmpty()) return QString();
    const int count = GetKeyCount();
    if (count == 0) return QString();
    if (count == 1) {
        TCaseField* f = GetKeyField();
        if (!f)
            throw platform::Exception(QStringLiteral("O campo ") + KEYFIELD +
                                      QStringLiteral(" definido como chave primária não foi encontrado na lista de campos!"));
        TField* column = f->GetField();
        if (!column)
            throw platform::Exception(QStringLiteral("O campo ") + f->FIELDNAME +
                                      QStringLiteral(" definido como chave primária não foi encontrado no dataset!"));
        return column->AsString();
    }
    QString result;
    for (TCaseField* f : GetKeyFieldList()) {
        TField* column = f ? f->GetField() : nullptr;
        result += (column ? column->AsString() : QString()) + u';';
    }
    return result;
}

TCaseForm* TCaseForm::FindVinculos()
{
    return platform::traced(static_cast<TCaseForm*>(nullptr), [&]() -> TCaseForm* {
        if (GetKeyCount() != 1 || !Manager) return nullptr;
        TCaseField* keyField = GetKeyField();
        if (!keyField) return nullptr;
        const QString keyName = keyField->FIELDNAME;
        const QString value = GetKeyValue();
        if (value.isEmpty()) return nullptr;
        TField* keyColumn = keyField->GetField();
        const QString key = keyColumn && DBFieldAsQuoted(keyColumn) ? DBQuotedStr(value) : value;

        QString skip;
        for (const auto& s : Subdetails) {
            if (!s->SubCase) continue;
            skip += s->SubCase->ID + u';';
            for (const auto& ss : s->SubCase->Subdetails)
                if (ss->SubCase) skip += ss->SubCase->ID + u';';
        }
        // The registry may grow while definitions load: walk it by index.
        for (std::size_t i = 0; i < CaseRegistry().size(); ++i) {
            TCaseForm* other = CaseRegistry()[i]->Case;
            if (!other) continue;
            if (other->ModuleInstance == 1) other->Load();
            if (skip.contains(other->ID + u';')) continue;
            skip += other->ID + u';';
            bool refers = false;
            for (const auto& f : other->Fields) {
                if (f->FIELDTYPE != TCaseFieldType::cftLookup || f->FIELDNAME != keyName || f->LISTFIELDKEY != keyName)
                    continue;
                auto list = DBExtractSQL(f->LISTSQL);
                if (list && !TABLENAME.isEmpty() && list->FromClause.contains(TABLENAME, Qt::CaseInsensitive)) {
                    refers = true;
                    break;
                }
            }
            if (!refers) continue;
            QString counted = QStringLiteral("*");
            if (other->GetKeyCount() == 1) counted = other->KEYFIELD;
            const double n = Manager->GetValueNumber(QStringLiteral("SELECT COUNT(") + counted + QStringLiteral(") FROM ") +
                                                     other->TABLENAME + QStringLiteral(" WHERE ") + keyName +
                                                     QStringLiteral(" = ") + key);
            if (n >= 1) return other;
        }
        return nullptr;
    });
}

// ---------------------------------------------------------------------------------------------
// Commands

bool TCaseForm::ExecuteView()
{
    if (!Enabled) return false;
    if (!Started) Start();
    DoEvent(ID, TCaseEventCode::cevView, cepBefore, this);
    CreateDataset();
    if (CaseListScreen) {
        if (!FDataObject) DialogError(QStringLiteral("O dataset não foi inicializado!"));
        CaseListScreen(*this);
    } else {
        CaseViewRun(*this);
    }
    DoEvent(ID, TCaseEventCode::cevView, cepAfter, this);
    return true;
}

bool TCaseForm::ExecuteSave()
{
    if (!Started) Start();
    if (!FDataObject || !FDataObject->Active())
        throw platform::Exception(QStringLiteral("O dataset não está ativo!") + QStringLiteral("\r\n") +
                                  TraceCallStack());
    if (!FDataObject->Editing() && !FDataObject->Edit()) return false;
    DoEvent(ID, TCaseEventCode::cevSave, cepBefore, this);
    SetDefaultValues();
    SetNoDBValues();
    ValidateFields();
    TCaseTransaction transaction(Manager);
    bool posted = false;
    try {
        FDataObject->Post();
        posted = true;
        try {
            FDataObject->RefreshRow();
        } catch (...) {
            // the record was saved; the list shows it at the next refresh
        }
        DoEvent(ID, TCaseEventCode::cevSave, cepAfter, this);
        transaction.Commit();
    } catch (...) {
        transaction.Rollback();
        if (posted) {
            // The write was undone: the list must not show it.
            try {
                FDataObject->SetSql(FDataObject->GetSql());
                if (!FDataObject->Active()) FDataObject->Open();
            } catch (...) {
            }
        }
        throw;
    }
    return true;
}

bool TCaseForm::ExecuteDelete()
{
    if (!Enabled) return false;
    if (!Started) Start();
    if (!FDataObject || !FDataObject->Active() || GetKeyValue().isEmpty())
        throw platform::Exception(QStringLiteral("Nenhum registro para remover!"));
    for (const auto& d : Deletes)
        if (d->Active && !d->CheckDelete()) return false;
    if (TCaseForm* linked = FindVinculos())
        throw platform::Exception(QStringLiteral("Existem registros vinculados a este no módulo \"") + linked->FORMNAME +
                                  QStringLiteral("\", não é possível remover este registro!"));
    if (!DialogQuestionWarn(QStringLiteral("Deseja remover este registro?"))) return false;
    DoEvent(ID, TCaseEventCode::cevDelete, cepBefore, this);
    TCaseTransaction transaction(Manager);
    for (const auto& s : Subdetails) s->DeleteAllRecords();
    if (!FDataObject->Delete()) return false; // refused and reported: the sub-rows come back
    DoEvent(ID, TCaseEventCode::cevDelete, cepAfter, this);
    transaction.Commit();
    return true;
}

QString TCaseForm::LinkCondition(TCaseForm& target, const QString& linkField, const QString& error)
{
    if (!target.Started) target.Start();
    const QString key = GetKeyValue();
    if (key.isEmpty()) throw platform::Exception(error + target.FORMNAME + QStringLiteral("!"));
    return target.TABLENAME + QLatin1Char('.') + linkField + QStringLiteral(" = ") + DBQuotedStr(key);
}

void TCaseForm::ExecuteViewLinked(TCaseForm& target, const QString& where, const QString& captionSuffix,
                                  const QString& linkField)
{
    const QString condition =
        LinkCondition(target, linkField, QStringLiteral("Faça uma pesquisa antes para acessar o Controle de "));
    const QString key = GetKeyValue();
    struct Restore {
        TCaseForm& target;
        QString sql, baseSql, formName;
        TCaseForm* master;
        TCaseField* link;
        QString linkDefault;
        ~Restore()
        {
            target.Master = master;
            if (link) link->DEFAULTVALUE = linkDefault;
            target.FORMNAME = formName;
            target.SQL = sql;
            target.BaseSQL = baseSql;
        }
    };
    TCaseField* link = target.FieldByName(linkField);
    Restore restore{target, target.SQL, target.BaseSQL, target.FORMNAME, target.Master, link,
                    link ? link->DEFAULTVALUE : QString()};
    target.BaseSQL = target.SQL = DBAddConditionToSQL(restore.baseSql, condition);
    target.Master = this;
    if (link) link->DEFAULTVALUE = key;
    target.OpenDataset(where);
    if (!captionSuffix.isEmpty()) target.FORMNAME = restore.formName + QStringLiteral(" - ") + captionSuffix;
    target.ExecuteView();
}

void TCaseForm::LinkCase(TCaseForm& target, const QString& linkField)
{
    const QString condition =
        LinkCondition(target, linkField, QStringLiteral("Faça uma pesquisa antes para vincular o Controle de "));
    target.BaseSQL = target.SQL = DBAddConditionToSQL(target.BaseSQL, condition);
    target.Master = this;
    if (TCaseField* link = target.FieldByName(linkField)) link->DEFAULTVALUE = GetKeyValue();
}

void TCaseForm::DetailLink(const QString& name, TCaseForm& subCase)
{
    platform::traced([&] {
        if (!subCase.Started) subCase.Start();
        const int index = FindByID(name, 6);
        if (index < 0) return;
        Subdetails[std::size_t(index)]->SubCase = &subCase;
        subCase.Master = this;
    });
}

// ---------------------------------------------------------------------------------------------
// Record rules

QString TCaseSubdetail::MasterKeyLiteral() const
{
    if (!Owner) return QString();
    TCaseField* key = Owner->GetKeyField();
    TField* column = key ? key->GetField() : nullptr;
    if (!column || column->IsNull()) return QString();
    return KeyLiteral(column);
}

void TCaseSubdetail::OpenDataSet()
{
    platform::traced([&] {
        const QString key = MasterKeyLiteral();
        if (key.isEmpty() || !SubCase) return;
        if (!SubCase->Started) SubCase->Start();
        TCaseDataObject* data = SubCase->DataObject();
        if (!data || !data->Ready()) return;
        SubCase->OpenDataset(QStringLiteral("WHERE ") + DETAILFIELD + QStringLiteral(" = ") + key);
    });
}

void TCaseSubdetail::DeleteAllRecords()
{
    const QString key = MasterKeyLiteral();
    if (key.isEmpty() || !SubCase) return;
    if (!SubCase->Started) SubCase->Start();
    if (!SubCase->Manager) return;
    SubCase->Manager->ExecuteSQL(QStringLiteral("DELETE FROM ") + SubCase->TABLENAME + QStringLiteral(" WHERE ") +
                                 DETAILFIELD + QStringLiteral(" = ") + key);
}

bool TCaseDelete::CheckDelete()
{
    if (!Owner || !Owner->DataObject() || !Owner->DataObject()->Ready() || !Owner->DataObject()->Active()) return true;
    TCaseField* keyField = Owner->GetKeyField();
    TField* column = keyField ? keyField->GetField() : nullptr;
    if (!column || column->IsNull() || !Owner->Manager) return true;
    const double n = Owner->Manager->GetValueNumber(SQL + QStringLiteral(" WHERE ") + SEARCHFIELD +
                                                    QStringLiteral(" = ") + KeyLiteral(column));
    if (n == 0) return true;
    if (!MODULENAME.trimmed().isEmpty())
        throw platform::Exception(QStringLiteral("Existem registros vinculados a este no módulo \"") + MODULENAME +
                                  QStringLiteral("\", não é possível remover este registro!"));
    throw platform::Exception(QStringLiteral("Existem registros vinculados a este, não é possível remover este registro!"));
}

void TCaseSearch::OpenDataSet()
{
    if (!Owner) return;
    Owner->OpenDataset(SQLFILTER);
    Owner->ActiveSearch = DISPLAYTEXT;
}

int TCaseSearch::GetCount()
{
    return platform::traced(0, [&] {
        if (!Owner || !Owner->Manager) return 0;
        CountStart = CountEnd = QDateTime::currentDateTime();
        const double n = Owner->Manager->GetValueNumber(SQLCOUNT);
        CountEnd = QDateTime::currentDateTime();
        CountTime = ElapsedAsDateTime(CountStart, CountEnd);
        return int(std::llround(n));
    });
}

// ---------------------------------------------------------------------------------------------
// Grid colours

void TCaseGridColor::SetCondition(const QString& value)
{
    CONDITION = value;
    ClearCondition();
}

int TCaseGridColor::GetColorFont() const
{
    switch (COLORTYPE) {
    case TCaseGridColorType::cgcBlue: return 0x884400;
    case TCaseGridColorType::cgcYellow: return 0x006F6F;
    case TCaseGridColorType::cgcOrange: return 0x003A75;
    case TCaseGridColorType::cgcRed: return 0x020A99;
    case TCaseGridColorType::cgcGreen: return 0x017041;
    case TCaseGridColorType::cgcPurple: return 0xDF0070;
    case TCaseGridColorType::cgcSilver: return 0x464646;
    }
    return 0;
}

int TCaseGridColor::GetColorBack() const
{
    switch (COLORTYPE) {
    case TCaseGridColorType::cgcBlue: return 0xFFD5AA;
    case TCaseGridColorType::cgcYellow: return 0xA6FFFF;
    case TCaseGridColorType::cgcOrange: return 0xAED7FF;
    case TCaseGridColorType::cgcRed: return 0xB8BBFE;
    case TCaseGridColorType::cgcGreen: return 0xA0FED7;
    case TCaseGridColorType::cgcPurple: return 0xFFD2E9;
    case TCaseGridColorType::cgcSilver: return 0xEAEAEA;
    }
    return 0;
}

namespace {

// The date and time words of a clause value as local date or time texts.
QString ExpandDateWords(const QString& value)
{
    QString text = value;
    text.remove(u' ');
    const QString upper = text.toUpper();
    static const QRegularExpression offset(QStringLiteral("^([+-])([0-9]+)$"));
    auto shift = [&](const QString& rest, int limit) {
        const auto m = offset.match(rest);
        if (!m.hasMatch()) return 0;
        const int n = m.captured(2).toInt();
        if (n < 1 || n > limit) return 0;
        return m.captured(1) == QLatin1String("-") ? -n : n;
    };
    if (upper.startsWith(QLatin1String("CURRENT_DATE"))) {
        const QString rest = upper.mid(12);
        if (rest.isEmpty() || offset.match(rest).hasMatch())
            return platform::DateToStr(QDate::currentDate().addDays(shift(rest, 365)));
    }
    for (const QString& word : {QStringLiteral("CURRENT_TIME"), QStringLiteral("LOCALTIME")}) {
        if (!upper.startsWith(word)) continue;
        const QString rest = upper.mid(word.size());
        if (rest.isEmpty() || offset.match(rest).hasMatch())
            return platform::TimeToStr(QTime::currentTime().addSecs(60 * shift(rest, 360)));
    }
    return value;
}

// A text as a date-time: date-time, date or time in the local format; the day zero otherwise.
QDateTime TextAsDateTime(const QString& text)
{
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    QDateTime dt;
    if (platform::TryStrToDateTime(text, dt) && dt.isValid()) return dt;
    QDate d;
    if (platform::TryStrToDate(text, d) && d.isValid()) return QDateTime(d, QTime(0, 0));
    QTime t;
    if (platform::TryStrToTime(text, t) && t.isValid()) return QDateTime(zero.date(), t);
    return zero;
}

QDateTime ColumnAsDateTime(const TField& column)
{
    const QDate zero(1899, 12, 30);
    switch (column.DataType()) {
    case TFieldType::ftDate: return QDateTime(column.AsDate(), QTime(0, 0));
    case TFieldType::ftTime: return QDateTime(zero, column.AsTime());
    default: return column.AsDateTime();
    }
}

template <class T>
bool Compare(const T& a, const QString& op, const T& b)
{
    if (op == QLatin1String("=")) return a == b;
    if (op == QLatin1String("<>")) return a != b;
    if (op == QLatin1String("<")) return a < b;
    if (op == QLatin1String(">")) return a > b;
    if (op == QLatin1String("<=")) return a <= b;
    if (op == QLatin1String(">=")) return a >= b;
    return false;
}

bool IsDateKind(int kind)
{
    return kind == DBKindDate || kind == DBKindTime || kind == DBKindDateTime;
}

bool IsDecimalKind(int kind)
{
    return kind == DBKindFloat || kind == DBKindCurrency || kind == DBKindPercent;
}

} // namespace

void TCaseGridColor::ParseCondition()
{
    ClearCondition();
    ConditionParsed = true;
    QString connective, field, op, value;
    bool inClause = false, inValue = false;
    int used = 0;
    auto close = [&] {
        const QString expanded = ExpandDateWords(value);
        const QString conn = connective.trimmed().toUpper();
        QString stored;
        if (conn == QLatin1String("OR") || conn.isEmpty()) stored = QStringLiteral("OR");
        else if (conn == QLatin1String("AND")) stored = QStringLiteral("AND");
        if (!stored.isEmpty() && used < 10) {
            ConditionField[used] = field;
            ConditionValue[used] = expanded;
            ConditionOperator[used] = op;
            ConditionConnective[used] = stored;
            ++used;
        }
        connective.clear();
        field.clear();
        op.clear();
        value.clear();
    };
    const QString& text = CONDITION;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inValue) {
            if (c == u'\'' || c == u'"') inValue = false;
            else value += c;
            continue;
        }
        if (c == u'(') {
            // A clause following another without a connective closes the one before.
            if (!inClause && !field.isEmpty()) close();
            inClause = true;
            continue;
        }
        if (c == u')') {
            inClause = false;
            continue;
        }
        if (!inClause) {
            if (!field.isEmpty()) close();
            connective = QString(connective + c.toUpper()).trimmed();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            inValue = true;
            continue;
        }
        const QString rest = text.mid(i, 11).toUpper();
        bool matched = false;
        for (const QString& word : {QStringLiteral("IS NOT NULL"), QStringLiteral("IS NULL"), QStringLiteral("<>"),
                                   QStringLiteral("<="), QStringLiteral(">=")}) {
            if (rest.startsWith(word)) {
                op = word;
                i += word.size() - 1;
                matched = true;
                break;
            }
        }
        if (matched) continue;
        if (c == u'=' || c == u'<' || c == u'>') op = c;
        else field = QString(field + c).trimmed();
    }
    if (!inClause && !field.isEmpty()) close();
}

bool TCaseGridColor::ClauseTrue(int index)
{
    TCaseField* f = Owner->FieldByName(ConditionField[index]);
    TField* column = f ? f->GetField() : nullptr;
    if (!column) return false;
    const QString& op = ConditionOperator[index];
    const QString& value = ConditionValue[index];
    if (op == QLatin1String("IS NULL") || value.toUpper() == QLatin1String("NULL")) return column->IsNull();
    if (op == QLatin1String("IS NOT NULL")) return !column->IsNull();
    const int kind = DBFieldAsType(column);
    TCaseField* otherField = value.isEmpty() ? nullptr : Owner->FieldByName(value);
    if (TField* other = otherField ? otherField->GetField() : nullptr) {
        if (IsDateKind(kind)) return Compare(ColumnAsDateTime(*column), op, ColumnAsDateTime(*other));
        if (IsDecimalKind(kind)) return Compare(column->AsFloat(), op, other->AsFloat());
        if (kind == DBKindInteger) return Compare(column->AsLargeInt(), op, other->AsLargeInt());
        return Compare(0, op, 0);
    }
    if (kind == DBKindInteger) return Compare(column->AsLargeInt(), op, value.trimmed().toLongLong());
    if (IsDecimalKind(kind)) {
        double number = 0;
        if (!platform::TryStrToFloat(value.trimmed(), number)) number = 0;
        return Compare(column->AsFloat(), op, number);
    }
    if (IsDateKind(kind)) return Compare(ColumnAsDateTime(*column), op, TextAsDateTime(value.trimmed()));
    if (op == QLatin1String("=") || op == QLatin1String("<>")) return Compare(column->AsString(), op, value);
    return Compare(column->AsString().compare(value), op, 0);
}

bool TCaseGridColor::CondicaoVerdadeira()
{
    return platform::traced(false, [&] {
        if (!Owner || CONDITION.trimmed().isEmpty()) return false;
        if (!ConditionParsed) ParseCondition();
        bool result = false;
        for (int i = 0; i < 10 && !ConditionField[i].isEmpty(); ++i) {
            if (ConditionConnective[i] == QLatin1String("OR")) result = result || ClauseTrue(i);
            else if (ConditionConnective[i] == QLatin1String("AND")) result = result && ClauseTrue(i);
        }
        return result;
    });
}

} // namespace ordavo
