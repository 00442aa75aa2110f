#include "business/entities/uniDataLogSIS.h"

#include "business/entities/uniDataEmpresa.h"
#include "business/screens/dialogs/formLogDetalhes.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDBManager.h"
#include "core/libsystem.h"
#include "core/libtext.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/Field.h"

namespace ordavo {

using platform::data::TFieldType;

TCaseLogSIS::TCaseLogSIS(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("logsis.xml");
}

void TCaseLogSIS::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        OnCaseEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
}

void TCaseLogSIS::OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase,
                              TCaseObject* obj)
{
    CaseGlobalEvent(sender, name, code, phase, obj);
    if (code == TCaseEventCode::cevAction && phase == cepBefore && name == QLatin1String("ADETALHES"))
        DetalhesLog(*this);
}

void TCaseLogSIS::AddLog(const QString& operacao, const QString& modulo, const QString& detalhes, bool sempre)
{
    platform::traced([&] {
        if (!sempre && GetConfigValueInt(QStringLiteral("cfgLogApagarDias")) <= 0) return;
        QString texto = QStringLiteral("IP: ") + sys_netip() + QStringLiteral("\r\n") + detalhes;
        if (texto.size() > LogSisMaxDetalhes) {
            texto.truncate(LogSisMaxDetalhes);
            if (texto.back().isHighSurrogate()) texto.chop(1); // never half a character
        }
        TCaseManager* manager = FManager ? FManager : CaseMainManager();
        TOvAbstractManager* db = manager ? manager->DBManager() : nullptr;
        if (!db) throw platform::Exception(QStringLiteral("Sem conexão com o banco de dados para gravar o log!"));
        db->ExecuteSQLParams(QStringLiteral("INSERT INTO LOGSIS (LOS_UUID, LOS_OPERACAO, LOS_MODULO, LOS_DETALHES, "
                                            "EMP_UUID) VALUES (:LOS_UUID, :LOS_OPERACAO, :LOS_MODULO, "
                                            ":LOS_DETALHES, :EMP_UUID)"),
                             {QStringLiteral(":LOS_UUID"), QStringLiteral(":LOS_OPERACAO"),
                              QStringLiteral(":LOS_MODULO"), QStringLiteral(":LOS_DETALHES"),
                              QStringLiteral(":EMP_UUID")},
                             {TextNewUUID(true), operacao, modulo, texto, EmpresaLogadaUUID()},
                             {TFieldType::ftString, TFieldType::ftString, TFieldType::ftString, TFieldType::ftMemo,
                              TFieldType::ftString});
    });
}

TCaseLogSIS& CaseLogSIS()
{
    static TCaseLogSIS& instance = []() -> TCaseLogSIS& {
        static TCaseLogSIS global;
        global.ModuleInstance = 1;
        return global;
    }();
    return instance;
}

} // namespace ordavo
