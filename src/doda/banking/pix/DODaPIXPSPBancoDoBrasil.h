#pragma once
// Banco do Brasil: the OAuth2 client of the family for the bank's two generations of its Pix API;
// the first speaks its own paths, methods and error format, adapted here to the standard flow.
#include "doda/banking/pix/DODaPIXCD.h"

namespace doda {

enum class TDODaBBAPIVersao { apiVersao1, apiVersao2 };

class TDODaPSPBancoDoBrasil : public TDODaPSPCertificate {
public:
    TDODaPSPBancoDoBrasil();
    QString ClassName() const override { return QStringLiteral("TDODaPSPBancoDoBrasil"); }
    TDODaBBAPIVersao BBAPIVersao = TDODaBBAPIVersao::apiVersao1;
    QString DeveloperApplicationKey;

    QString ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente) override;
    void ConfigurarHeaders(const QString& method, const QString& url) override;
    void ConfigurarQueryParameters(const QString& method, const QString& endpoint) override;
    QString CalcularEndPointPath(const QString& method, const QString& endpoint) override;
    void TratarRetornoComErro(int code, const QString& answer, TDODaPIXProblema& problema) override;
    void ExecutarAutenticacao() override;

protected:
    QString SecaoServicos() const override { return QStringLiteral("BancoDoBrasil"); }
    QStringList Segredos() const override { return TDODaPSPCertificate::Segredos() << DeveloperApplicationKey; }

private:
    void AoAcessar(const QString& endpoint, QString& url, QString& method);
    void AoReceber(const QString& endpoint, const QString& url, const QString& method, int& code, QString& answer);
};

} // namespace doda
