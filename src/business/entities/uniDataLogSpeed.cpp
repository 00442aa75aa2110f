#include "business/entities/uniDataLogSpeed.h"

#include "business/screens/dialogs/formLogDetalhes.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "core/libDBManager.h"
#include "core/libDBQuery.h"
#include "core/libtext.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/Field.h"

#include <algorithm>

namespace ordavo {

using platform::data::TFieldType;

TCaseLogSpeed::TCaseLogSpeed(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("logspeed.xml");
}

void TCaseLogSpeed::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        OnCaseEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
}

void TCaseLogSpeed::OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase,
                                TCaseObject* obj)
{
    CaseGlobalEvent(sender, name, code, phase, obj);
    if (code == TCaseEventCode::cevAction && phase == cepBefore && name == QLatin1String("ADETALHES"))
        DetalhesLog(*this);
}

void TCaseLogSpeed::StartLogTime()
{
    FStart = QDateTime::currentDateTime();
    FRunning = true;
}

double TCaseLogSpeed::EndLogTime()
{
    if (!FRunning) return 0;
    FRunning = false;
    const qint64 ms = FStart.msecsTo(QDateTime::currentDateTime());
    FStart = QDateTime();
    return std::max<qint64>(ms, 0) / 1000.0;
}

void TCaseLogSpeed::GeraLog(const QString& modulo, const QString& sql, double segundos)
{
    platform::traced([&] {
        Start();
        QString texto = sql;
        texto.replace(u'\'', u'"');
        TOvAbstractManager* db = Manager ? Manager->DBManager() : nullptr;
        if (!db) throw platform::Exception(QStringLiteral("Sem conexão com o banco de dados para gravar o log!"));
        // The seconds go as a number: the regional decimal separator never reaches the SQL.
        db->ExecuteSQLParams(QStringLiteral("UPDATE OR INSERT INTO LOGSPEED (LOS_UUID, LOS_MODULO, LOS_SQL, "
                                            "LOS_SEGUNDOS) VALUES (:LOS_UUID, :LOS_MODULO, :LOS_SQL, :LOS_SEGUNDOS)"),
                             {QStringLiteral(":LOS_UUID"), QStringLiteral(":LOS_MODULO"), QStringLiteral(":LOS_SQL"),
                              QStringLiteral(":LOS_SEGUNDOS")},
                             {TextNewUUID(true), modulo, texto, segundos},
                             {TFieldType::ftString, TFieldType::ftString, TFieldType::ftMemo, TFieldType::ftFloat});
    });
}

void TCaseLogSpeed::GeraLog(const QString& modulo, platform::data::TDataSet* dataset, double segundos)
{
    platform::traced([&] {
        if (!dataset) return;
        GeraLog(modulo, DBGetSQLFromDataset(dataset), segundos);
    });
}

void TCaseLogSpeed::GeraLog(TCaseForm* aCase, double segundos)
{
    platform::traced([&] {
        if (!aCase) return;
        platform::data::TDataSet* dataset = aCase->DataObject() ? aCase->DataObject()->ReadDataset() : nullptr;
        GeraLog(aCase->FORMNAME, dataset, segundos);
    });
}

TCaseLogSpeed& CaseLogSpeed()
{
    static TCaseLogSpeed& instance = []() -> TCaseLogSpeed& {
        static TCaseLogSpeed global;
        global.ModuleInstance = 1;
        return global;
    }();
    return instance;
}

} // namespace ordavo
