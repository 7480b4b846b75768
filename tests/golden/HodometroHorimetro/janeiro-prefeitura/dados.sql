-- In January the initial reading is the vehicle's initial one, whatever came before.
UPDATE VEICULO SET CODIGO_BEM_PAR = 9 WHERE PLACA = 'GGG7G77';
