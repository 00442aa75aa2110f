#pragma once
// What a tax authority answered, as every electronic fiscal record reads it: the status codes of
// success, denial and duplicity per kind of request, the protocol, access key and recipient e-mail
// taken out of a document's XML text by lower-cased markers (without parsing it), the parts of an
// access key, and the category of a failure message from which the records set a document's state.
#include <QString>

namespace ordavo {

// The parts of an access key (44 digits; 50 for the national NFS-e key).
struct TInfoChave {
    int cUF = 0;
    int Ano = 0;
    int Mes = 0;
    QString CNPJ;
    int Modelo = 0;
    int Serie = 0;
    int Numero = 0;
    int TipoEmissao = 0;
    int Codigo = 0;
    int Digito = 0;
};

bool DfeDenegado(int cStat);
bool DfeDuplicidade(int cStat);
bool DfeEnvioSucesso(int cStat);
bool DfeEnvioSucessoAviso(int cStat);
bool DfeStatusSucesso(int cStat);
bool DfeConsultaSucesso(int cStat);
bool DfeCadastroSucesso(int cStat);
bool DfeEncerramentoSucesso(int cStat);
bool DfeEventoSucesso(int cStat);
bool DfeDistribuicaoSucesso(int cStat);
bool DfeAdmCSCSucesso(int cStat);

// Fills the fields of `info` that the key's kind has; the others keep what they held.
void DfeExtractInfoChave(const QString& chave, TInfoChave& info);
QString DfeExtractProtocoloXml(const QString& xml);
QString DfeExtractChaveXml(const QString& xml);
QString DfeExtractEmailXml(const QString& xml);
// 0 schema failure, 1 authorised, 2 no connection, 3 forbidden or certificate, 4 duplicity with a
// receipt number, 5 rejection, 6 anything else.
int DfeTrataException(const QString& mensagem);

} // namespace ordavo
