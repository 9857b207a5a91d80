;; a little of everything the reader knows
(defun c:mark (/ pt n)
  (setq pt (getpoint "\nТочка: ") n 1.5e2)
  (command "_.LINE" pt '(10 20 0) "")
  (princ (strcat "Позиция " (itoa 12) "\t\"готово\"\\"))
  (list 'a . ('b)) ; a dotted pair
  (foreach x '(1 -2 3.25 .5 -.75 #xFF) (print x))
  (princ))
'(1 . 2)
(setq s "строка\
с переносом" c ?a)
