#include "core/libDBObject.h"

#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "core/liblog.h"
#include "platform/base/traced.h"

#include <QRegularExpression>

namespace ordavo {

using platform::data::TDataSet;
using platform::data::TDataSetState;
using platform::data::TField;
using platform::data::TFieldType;

namespace {

bool Editing(const TDataSet* dataset)
{
    return dataset && (dataset->State() == TDataSetState::dsEdit || dataset->State() == TDataSetState::dsInsert);
}

// name + " = " + the value as an SQL literal.
QString KeyText(const TField& field)
{
    return field.FieldName() + QStringLiteral(" = ") + DBFieldToSql(&field);
}

} // namespace

TOvDataObject::TOvDataObject() = default;

TOvDataObject::~TOvDataObject()
{
    // The data sources let go of their datasets first.
    WriteSource.reset();
    ReadSource.reset();
}

void TOvDataObject::CheckDatasets() const
{
    if (!ReadDataset) throw platform::Exception(QStringLiteral("O dataset de leitura não foi criado ainda!"));
    if (!WriteDataset) throw platform::Exception(QStringLiteral("O dataset de escrita não foi criado ainda!"));
}

// ---------------------------------------------------------------- structure

bool TOvDataObject::CreateDatasets()
{
    return platform::traced(false, [&] {
        try {
            if (!Manager) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
            WriteSource.reset();
            ReadSource.reset();
            ReadDataset = Manager->CreateQuery(SqlText, true, true);
            if (!ReadDataset) throw platform::Exception(QStringLiteral("O dataset de leitura não pôde ser criado!"));
            ReadDataset->OnCalcFields = [this](TDataSet& d) { Fire(OnCalcFields, &d); };
            ReadDataset->AfterScroll = [this](TDataSet& d) { Fire(AfterScroll, &d); };
            ReadDataset->BeforeScroll = [this](TDataSet& d) { Fire(BeforeScroll, &d); };
            WriteDataset = std::make_unique<platform::data::TMemDataset>();
            WriteDataset->OnCalcFields = [this](TDataSet& d) { Fire(OnCalcFields, &d); };
            ReadSource = std::make_unique<platform::data::TDataSource>(ReadDataset.get());
            WriteSource = std::make_unique<platform::data::TDataSource>(WriteDataset.get());
            WriteFieldsReady = false;
            if (!UpdateFieldList()) throw platform::Exception(QStringLiteral("Os campos de escrita não foram criados!"));
            DatasetsCreated = true;
            WriteFieldsReady = false;
            return true;
        } catch (const platform::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            throw platform::Exception(QString::fromUtf8(e.what()) + u'\n' + SqlText);
        }
    });
}

bool TOvDataObject::UpdateFieldList()
{
    return platform::traced(false, [&] {
        CheckDatasets();
        if (WriteFieldsReady) return true;
        DBUpdateFieldDefs(ReadDataset.get());
        WriteDataset->Close();
        WriteDataset->Fields().Clear();
        WriteDataset->FieldDefs().Clear();
        const auto& defs = ReadDataset->FieldDefs();
        for (int i = 0; i < defs.Count(); ++i) {
            auto& def = WriteDataset->FieldDefs().Add(defs[i].Name, defs[i].DataType, defs[i].Size);
            def.Precision = defs[i].Precision;
            def.CreateField(*WriteDataset);
        }
        WriteFieldsReady = true;
        return true;
    });
}

// ---------------------------------------------------------------- browsing

bool TOvDataObject::Active()
{
    return platform::traced(false, [&] {
        CheckDatasets();
        return ReadDataset->Active();
    });
}

bool TOvDataObject::Open()
{
    return platform::traced(false, [&] {
        CheckDatasets();
        Fire(BeforeOpen, ReadDataset.get());
        State = 0;
        ReadDataset->Open();
        WriteDataset->Open();
        WriteDataset->EmptyDataSet();
        Fire(AfterOpen, ReadDataset.get());
        return true;
    });
}

bool TOvDataObject::Close()
{
    return platform::traced(false, [&] {
        CheckDatasets();
        Fire(BeforeClose, ReadDataset.get());
        State = 0;
        ReadDataset->Close();
        WriteDataset->Close();
        Fire(AfterClose, ReadDataset.get());
        return true;
    });
}

void TOvDataObject::Next() { platform::traced([&] { CheckDatasets(); ReadDataset->Next(); }); }
void TOvDataObject::Prior() { platform::traced([&] { CheckDatasets(); ReadDataset->Prior(); }); }
void TOvDataObject::First() { platform::traced([&] { CheckDatasets(); ReadDataset->First(); }); }
void TOvDataObject::Last() { platform::traced([&] { CheckDatasets(); ReadDataset->Last(); }); }

bool TOvDataObject::Eof()
{
    return platform::traced(true, [&] {
        CheckDatasets();
        return ReadDataset->Eof();
    });
}

int TOvDataObject::RecordCount()
{
    return platform::traced(0, [&] {
        CheckDatasets();
        return ReadDataset->RecordCount();
    });
}

int TOvDataObject::RecNo()
{
    return platform::traced(0, [&] {
        CheckDatasets();
        return ReadDataset->RecNo();
    });
}

void TOvDataObject::EnableControls()
{
    platform::traced([&] {
        CheckDatasets();
        ReadDataset->EnableControls();
        WriteDataset->EnableControls();
    });
}

void TOvDataObject::DisableControls()
{
    platform::traced([&] {
        CheckDatasets();
        ReadDataset->DisableControls();
        WriteDataset->DisableControls();
    });
}

TDataSet* TOvDataObject::Dataset()
{
    return platform::traced(static_cast<TDataSet*>(nullptr), [&]() -> TDataSet* {
        CheckDatasets();
        if (State == 1 && Editing(WriteDataset.get())) return WriteDataset.get();
        return ReadDataset.get();
    });
}

TField* TOvDataObject::FieldByName(const QString& name)
{
    return platform::traced(static_cast<TField*>(nullptr), [&]() -> TField* {
        TDataSet* d = Dataset();
        return d ? d->FindField(name) : nullptr;
    });
}

QString TOvDataObject::GetSql()
{
    return platform::traced(QString(), [&]() -> QString {
        CheckDatasets();
        return DBGetSQLFromDataset(ReadDataset.get());
    });
}

void TOvDataObject::SetSql(const QString& sql)
{
    platform::traced([&] {
        CheckDatasets();
        State = 0;
        DBSetSQLToDataset(ReadDataset.get(), sql);
    });
}

void TOvDataObject::Reopen()
{
    platform::traced([&] {
        CheckDatasets();
        DBReopenDataset(ReadDataset.get(), QString());
    });
}

bool TOvDataObject::Locate(const QString& names, const QVariant& values, platform::data::TLocateOptions options)
{
    return platform::traced(false, [&] {
        CheckDatasets();
        return ReadDataset->Locate(names, values, options);
    });
}

// ---------------------------------------------------------------- editing

bool TOvDataObject::CheckEditable(bool needRecord, bool silent)
{
    auto fail = [&](const QString& message) {
        if (!silent) throw platform::Exception(message);
        return false;
    };
    if (!ReadDataset->Active()) return fail(QStringLiteral("O dataset de leitura não está ativo para edição!"));
    if (KeyFieldList.isEmpty())
        return fail(QStringLiteral("Não foi definida nenhuma chave primária no dataset para edição!"));
    if (needRecord && ReadDataset->IsEmpty()) {
        if (!silent) ShowErrorDialog(QStringLiteral("Nenhum registro para manipular!"));
        return false;
    }
    return true;
}

void TOvDataObject::ResetWriteRecord()
{
    WriteDataset->EmptyDataSet();
    WriteDataset->Close();
    WriteDataset->Open();
    WriteDataset->Append();
}

bool TOvDataObject::Append()
{
    return platform::traced(false, [&] {
        if (State == 1) return false;
        CheckDatasets();
        if (!CheckEditable(false, false)) return false;
        Fire(BeforeInsert, WriteDataset.get());
        ResetWriteRecord();
        CacheFields(true);
        Inserting = true;
        State = 1;
        Fire(AfterInsert, WriteDataset.get());
        return true;
    });
}

bool TOvDataObject::Edit()
{
    EditReady = false;
    if (State == 1) return false;
    CheckDatasets();
    if (!CheckEditable(true, false)) return false;
    Fire(BeforeEdit, WriteDataset.get());
    ResetWriteRecord();
    Inserting = false;
    State = 1;
    if (!CopyReadToWrite()) {
        State = 0;
        WriteDataset->Cancel();
        throw platform::Exception(QStringLiteral("Erro alterando registro, a operação será cancelada!"));
    }
    CacheFields(false);
    Fire(AfterEdit, WriteDataset.get());
    EditReady = true;
    return true;
}

void TOvDataObject::WriteToDatabase()
{
    const QString table = DBExtractSQLTable(SqlText);
    if (KeyFieldList.isEmpty())
        throw platform::Exception(
            QStringLiteral("Não é possível alterar ou incluir pois não foi definida nenhuma chave primária para a tabela ") +
            table + u'!');
    if (!Editing(WriteDataset.get()) && WriteDataset->RecordCount() == 0)
        throw platform::Exception(QStringLiteral("Não há nenhuma informação para gravar!"));

    QString command;
    if (Inserting) {
        command = (Manager->GetDatabaseType() != 0 ? QStringLiteral("INSERT INTO ") : QStringLiteral("UPDATE OR INSERT INTO ")) +
                  table + QStringLiteral(" ([FIELDS]) VALUES ([VALUES])");
    } else {
        if (!EditReady) throw platform::Exception(QStringLiteral("O dataset não está em edição, interrompendo!"));
        if (ProtectKey && KeyFieldChanged())
            throw platform::Exception(
                QStringLiteral("Não é permitido alterar o campo chave primária!\r\n"
                               "Pode ter ocorrido um erro durante a operação, cancele e refaça o procedimento para "
                               "evitar perdas de dados."));
        command = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET [FIELDS] WHERE ") + GetSQLKey();
    }

    QStringList fields, values, names;
    QVariantList paramValues;
    TFieldTypeList types;
    for (const QString& name : FieldList) {
        TField& field = WriteDataset->FieldByName(name);
        if (!WriteAllFields && !FieldChanged(name)) continue;
        TFieldType type = field.DataType();
        if (type == TFieldType::ftFMTBcd && field.AsString() == QLatin1String("0")) type = TFieldType::ftFloat;
        names << u':' + name;
        paramValues << field.AsVariant();
        types << type;
        if (Inserting) {
            fields << name;
            values << u':' + name;
        } else {
            fields << name + QStringLiteral("=:") + name;
        }
    }
    if (names.isEmpty()) return; // nothing changed: nothing to write
    command.replace(command.indexOf(QLatin1String("[FIELDS]")), 8, fields.join(QStringLiteral(", ")));
    if (Inserting) command.replace(command.indexOf(QLatin1String("[VALUES]")), 8, values.join(QStringLiteral(", ")));
    if (auto* zeos = dynamic_cast<TOvZeosManager*>(Manager))
        zeos->RunSQLParams(command, names, paramValues, types);
    else if (!Manager->ExecuteSQLParams(command, names, paramValues, types))
        throw platform::Exception(QStringLiteral("Não foi possível gravar o registro!"));
    WriteAllFields = false;
}

void TOvDataObject::Post()
{
    if (State == 0) platform::Abort();
    CheckDatasets();
    if (!Manager) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
    Fire(BeforePost, WriteDataset.get());
    if (!Editing(WriteDataset.get())) throw platform::Exception(QStringLiteral("O dataset não está em edição!"));

    // The key as it is saved.
    FKeyTexts.clear();
    FKeyValues.clear();
    for (const QString& key : KeyFieldList) {
        const TField& field = WriteDataset->FieldByName(key);
        FKeyValues << field.AsVariant();
        FKeyTexts << KeyText(field);
    }

    // Written before the write record is posted: a refused write raises and leaves the record in
    // edit state with the user's values.
    WriteToDatabase();
    WriteDataset->Post();
    State = 0;

    if (!NoRefresh) {
        const QString condition = u'(' + FKeyTexts.join(QStringLiteral(" AND ")) + u')';
        std::unique_ptr<TOvSelectSQL> select = DBExtractSQL(GetSql());
        if (!select) throw platform::Exception(QStringLiteral("Não foi possível interpretar o SQL de leitura!"));
        if (!LastRefreshCondition.isEmpty()) {
            const qsizetype at = select->WhereClause.indexOf(LastRefreshCondition);
            if (at >= 0) select->WhereClause.replace(at, LastRefreshCondition.size(), condition);
        }
        if (select->First != 0 || select->Skip != 0) {
            select->SelectClause.remove(
                QRegularExpression(QStringLiteral("FIRST ") + QString::number(select->First) + u' ',
                                   QRegularExpression::CaseInsensitiveOption));
            select->SelectClause.remove(
                QRegularExpression(QStringLiteral("SKIP ") + QString::number(select->Skip) + u' ',
                                   QRegularExpression::CaseInsensitiveOption));
            select->WhereClause = QStringLiteral("WHERE ") + condition;
            SetSql(DBCombineSQL(*select));
            LastRefreshCondition = condition;
        } else if (!select->WhereClause.trimmed().isEmpty()) {
            if (!select->WhereClause.contains(condition)) {
                QString where = select->WhereClause.trimmed();
                where = QStringLiteral("WHERE (") + where.mid(5).trimmed() + u')';
                select->WhereClause = where + QStringLiteral(" OR ") + condition;
            }
            SetSql(DBCombineSQL(*select));
            LastRefreshCondition = condition;
        } else {
            DBRefreshRow(ReadDataset.get());
        }
        if (!ReadDataset->Active()) ReadDataset->Open();
        bool current = !ReadDataset->IsEmpty();
        for (int i = 0; current && i < KeyFieldList.size(); ++i) {
            const TField* f = ReadDataset->FindField(KeyFieldList[i]);
            current = f && f->AsString() == FKeyValues[i].toString();
        }
        if (!current) {
            const QVariant values = FKeyValues.size() == 1 ? FKeyValues[0] : QVariant(FKeyValues);
            ReadDataset->Locate(KeyFieldList.join(u';'), values);
        }
    }
    WriteDataset->EmptyDataSet();
    Fire(AfterPost, WriteDataset.get());
}

bool TOvDataObject::Cancel()
{
    return platform::traced(false, [&] {
        CheckDatasets();
        Fire(BeforeCancel, WriteDataset.get());
        WriteDataset->Cancel();
        State = 0;
        Fire(AfterCancel, WriteDataset.get());
        return true;
    });
}

void TOvDataObject::DeleteInDatabase(bool& deleted)
{
    if (State == 1) platform::Abort();
    const QString table = DBExtractSQLTable(SqlText);
    if (KeyFieldList.isEmpty())
        throw platform::Exception(
            QStringLiteral("Não é possível excluir pois não foi definida nenhuma chave primária para a tabela ") + table +
            u'!');
    if (!Manager) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
    deleted = Manager->ExecuteSQL(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + GetSQLKey());
}

bool TOvDataObject::Delete()
{
    return platform::traced(false, [&] {
        CheckDatasets();
        if (!CheckEditable(true, false)) return false;
        Fire(BeforeDelete, WriteDataset.get());
        bool deleted = false;
        DeleteInDatabase(deleted);
        if (!deleted) return false; // the refusal was reported; the record stays
        if (!NoRefresh) DBRefreshRow(ReadDataset.get());
        Fire(AfterDelete, WriteDataset.get());
        return true;
    });
}

bool TOvDataObject::RefreshRow()
{
    return platform::traced(false, [&] {
        CheckDatasets();
        if (!CheckEditable(true, true)) return false;
        Fire(BeforeRefresh, ReadDataset.get());
        State = 0;
        DBRefreshRow(ReadDataset.get());
        Fire(AfterRefresh, ReadDataset.get());
        return true;
    });
}

// ---------------------------------------------------------------- helpers

bool TOvDataObject::CopyReadToWrite()
{
    return platform::traced(false, [&] {
        CheckDatasets();
        for (const auto& field : ReadDataset->Fields()) {
            if (field->FieldKind() != platform::data::TFieldKind::fkData) continue;
            if (TField* target = WriteDataset->FindField(field->FieldName())) target->SetAsVariant(field->AsVariant());
        }
        return true;
    });
}

QString TOvDataObject::GetSQLKey()
{
    return platform::traced(QString(), [&]() -> QString {
        CheckDatasets();
        QStringList parts;
        for (const QString& key : KeyFieldList) parts << KeyText(ReadDataset->FieldByName(key));
        return parts.join(QStringLiteral(" AND "));
    });
}

void TOvDataObject::CacheFields(bool emptyValues)
{
    platform::traced([&] {
        CheckDatasets();
        CachedNames.clear();
        CachedValues.clear();
        for (const auto& field : WriteDataset->Fields()) {
            CachedNames << field->FieldName();
            CachedValues << (emptyValues ? QString() : field->AsString());
        }
    });
}

bool TOvDataObject::FieldChanged(const QString& name)
{
    return platform::traced(false, [&] {
        CheckDatasets();
        const qsizetype i = CachedNames.indexOf(name, 0);
        if (i < 0) {
            for (qsizetype j = 0; j < CachedNames.size(); ++j)
                if (CachedNames[j].compare(name, Qt::CaseInsensitive) == 0) return WriteDataset->FieldByName(name).AsString() != CachedValues[j];
            return false;
        }
        return WriteDataset->FieldByName(name).AsString() != CachedValues[i];
    });
}

bool TOvDataObject::KeyFieldChanged()
{
    return platform::traced(false, [&] {
        for (const QString& key : KeyFieldList)
            if (FieldChanged(key)) return true;
        return false;
    });
}

} // namespace ordavo
