#include "business/fiscal/integration/libdoda.h"

#include "core/liblog.h"
#include "core/libsofthouse.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"

namespace ordavo {

void DodaSofthouse(doda::TDODaDFe& componente, const QString& uf)
{
    try {
        auto* nfe = dynamic_cast<doda::TDODaNFe*>(&componente);
        if (!nfe) return;
        QString digitos;
        for (QChar c : soft_getvalueuf(QStringLiteral("idcsrt"), uf))
            if (c >= u'0' && c <= u'9') digitos += c;
        bool ok = false;
        int idCSRT = digitos.toInt(&ok);
        if (!ok) idCSRT = 0;
        const QString csrt = soft_getvalueuf(QStringLiteral("csrt"), uf);
        nfe->Configuracoes().RespTec().IdCSRT = idCSRT;
        nfe->Configuracoes().RespTec().CSRT = csrt;
        for (int i = 0; i < nfe->Documentos->Count(); ++i) {
            doda::TinfRespTec& r = *nfe->Documentos->GetItem(i)->NFe->infRespTec;
            r.idCSRT = idCSRT;
            r.hashCSRT = csrt;
            r.CNPJ = soft_getvalueuf(QStringLiteral("cnpj"), uf);
            r.xContato = soft_getvalueuf(QStringLiteral("responsavel"), uf);
            r.email = soft_getvalueuf(QStringLiteral("email"), uf);
            r.fone = soft_getvalueuf(QStringLiteral("fone"), uf);
        }
    } catch (const std::exception& e) {
        TraceError(QStringLiteral("libdoda"), QString(), QStringLiteral("DodaSofthouse"), QString::fromUtf8(e.what()));
    }
}

} // namespace ordavo
