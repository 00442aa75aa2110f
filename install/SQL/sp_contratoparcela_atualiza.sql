CREATE OR ALTER PROCEDURE SP_CONTRATOPARCELA_ATUALIZA
AS
BEGIN
  /* juros das parcelas dos contratos: as tabelas de contratos ainda não fazem parte desta estrutura */
  EXIT;
END
