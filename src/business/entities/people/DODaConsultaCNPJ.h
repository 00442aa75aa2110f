#pragma once
// The CNPJ look-up in public registry services: one query of a CNPJ through a provider fills the
// company's names, address, telephone and e-mail. The providers' base addresses are settings
// ("internet.ini", section "CNPJ", keys "receitaws" and "brasilapi"); only HTTPS addresses are
// used and the server's certificate is always verified. Answers are bounded (size, nesting).
//
// User-interface thread only (the call blocks while the network is used).
#include <QByteArray>
#include <QString>

namespace ordavo {

enum class TDODaConsultaCNPJProvedor { cwsReceitaWS, cwsBrasilAPI };

class TDODaConsultaCNPJ {
public:
    TDODaConsultaCNPJProvedor Provedor = TDODaConsultaCNPJProvedor::cwsReceitaWS;

    // The answer of the last successful query.
    QString RazaoSocial, Fantasia, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Telefone, EMail;

    // Queries the CNPJ (14 digits) with the current provider. False with the reason in `erro`
    // when the provider failed or knew nothing; the answer fields are then empty.
    bool Consulta(const QString& cnpj, QString& erro);

private:
    void Limpar();
};

// The one HTTPS GET of the look-up: the body of a 200 answer, or false with the reason. The
// server is verified against the system's trusted store (or the CA file set for tests).
bool ConsultaCNPJHttpsGet(const QString& url, QByteArray& body, QString& erro);

namespace detail {
// Test seam: the CA file that verifies the providers (empty: the system's store).
void ConsultaCNPJSetCABundle(const QString& file);
} // namespace detail

} // namespace ordavo
