// Printing of a sale: the sale document and the kitchen order.
#include "business/entities/sales/uniDataVenda.h"
#include "platform/base/Exceptions.h"

namespace ordavo {

namespace {
[[noreturn]] void NaoConstruido(const char* what)
{
    throw platform::Exception(QStringLiteral("%1 ainda não está disponível!").arg(QString::fromUtf8(what)));
}
} // namespace

void TCaseVenda::ImprimirVenda(bool, bool, bool, const QString&) { NaoConstruido("A impressão da venda"); }
void TCaseVenda::ImprimeTudo() { NaoConstruido("A impressão da venda"); }
void TCaseVenda::ImprimeCozinha() { NaoConstruido("A impressão na cozinha"); }
void TCaseVenda::ImprimeCozinhaInterno(const QString&, const QString&, bool, bool)
{
    NaoConstruido("A impressão na cozinha");
}
void TCaseVenda::ImprimeOrdemProd(bool) { NaoConstruido("A ordem de produção"); }
void TCaseVenda::ImprimeEtiqueta(bool) { NaoConstruido("A impressão de etiquetas"); }
void TCaseVenda::OptyWay() { NaoConstruido("O arquivo de projeto de corte"); }

} // namespace ordavo
