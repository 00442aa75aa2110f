#pragma once
// What the two ABRASF family bases (layout 1 and layout 2) share: the prefixes and namespace
// declarations of a message element, the error items with the framework's codes, the Id
// attribute name of the signed elements and the refusal of a service the family does not offer.
#include "doda/nfse/DODaNFSeXConsts.h"
#include "doda/nfse/DODaNFSeXParametros.h"
#include "doda/nfse/DODaNFSeXWebserviceResponse.h"

#include <QString>

#include <exception>

namespace doda {

class TDODaNFSeX;
class TConfigAssinar;
class TConfigGeral;

namespace abrasf {

// P1 (prefix of the message's own elements), P2 (prefix of the types' elements) and the namespace
// declarations NS of the message element.
struct TPrefixos {
    QString P1, P2, NS;
};

// Step 2 only: P1 and NS from the message element.
TPrefixos PrefixosDoElemento(const TConfigMsgDados& m, const TDocElement& e);
// Step 3 on top of step 2: the RPS element's namespace and P2.
void CompletarPrefixos(const TConfigMsgDados& m, const TDocElement& e, TPrefixos& p);
// Both steps.
TPrefixos Prefixos(const TConfigMsgDados& m, const TDocElement& e);

// The name of the Id attribute of signed elements ("ID" when the provider does not use its own).
QString NomeAtributoId(const TConfigAssinar& a, const TConfigGeral& g);

// An item of the response's error list with the code's text (and a suffix).
void Erro(TNFSeWebserviceResponse& r, const DODaNFSeXConsts::TCodigoMensagem& m, const QString& sufixo = QString());
void Erro(TNFSeWebserviceResponse& r, const char* codigo, const QString& descricao);

// A service the family does not offer: the component back to idle (when asked) and the exception
// "Serviço <label> não implementado para este provedor.".
[[noreturn]] void Recusar(TDODaNFSeX* componente, const char* rotulo, bool ocioso = true);

// A value as element text (& < > escaped).
QString Texto(const QString& valor);
// The text of an exception, as the workflows report it.
QString Mensagem(const std::exception& e);

} // namespace abrasf
} // namespace doda
